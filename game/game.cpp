#include "game/game.h"

#include "runtime/clip_registry.h"
#include "runtime/runtime.h"

namespace game {

void registerClips(rt::ClipRegistry&, GameContext&) {}

nlohmann::json stateFields(rt::Runtime&) { return nlohmann::json::object(); }

void beforeQuit(rt::Runtime&) {}

}  // namespace game
