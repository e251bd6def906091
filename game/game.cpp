#include "game/game.h"

#include "runtime/clip_registry.h"

namespace game {

void registerClips(rt::ClipRegistry&) {}

}  // namespace game
