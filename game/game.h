// The game's entry points: what a front end needs to start Office Escape on a runtime.
//
//   rt::SaveStore store(game::kSaveStoreName, dataDir);
//   game::GameContext context{store};
//   rt::ClipRegistry registry;
//   game::registerClips(registry, context);
//   rt::Runtime runtime(art, registry, platform);
//   runtime.start(game::kMainTimeline);
//   ...
//   game::beforeQuit(runtime);     // saves a running game
#pragma once

#include <nlohmann/json.hpp>

#include "game/shell/game_context.h"
#include "runtime/save_store.h"

namespace rt {
class ClipRegistry;
class Runtime;
}  // namespace rt

namespace game {

/// The symbol of the main timeline in the art.
inline constexpr const char* kMainTimeline = "Ads";
/// The name of the game's save store on the device, and the format its files carry.
inline constexpr rt::StoreName kSaveStoreName{"tamblesave", "office-escape-store"};

/// Registers the C++ class of every clip class the game's code drives.
void registerClips(rt::ClipRegistry& registry, GameContext& context);

/// Every field of the game state and of the main timeline, by name, for the driver's `state`.
nlohmann::json stateFields(rt::Runtime& runtime);

/// Called when the application is about to close: a running game is saved first.
void beforeQuit(rt::Runtime& runtime);

}  // namespace game
