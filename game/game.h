// The game's entry points: what a front end needs to start Office Escape on a runtime.
//
//   rt::ClipRegistry registry;
//   game::registerClips(registry);
//   rt::Runtime runtime(art, registry, platform);
//   runtime.start(game::kMainTimeline);
#pragma once

namespace rt {
class ClipRegistry;
}

namespace game {

/// The symbol of the main timeline in the art.
inline constexpr const char* kMainTimeline = "Ads";

/// Registers the C++ class of every clip class the game's code drives.
void registerClips(rt::ClipRegistry& registry);

}  // namespace game
