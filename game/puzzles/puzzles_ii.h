// Registers the clip classes of the rotary dial, the block-fitting boards,
// the pull-down screen and the small puzzles, each with what its code looks
// up in the art.
//
//   rt::ClipRegistry registry;
//   game::registerPuzzlesII(registry);
#pragma once

namespace rt {
class ClipRegistry;
}

namespace game {

void registerPuzzlesII(rt::ClipRegistry& registry);

}  // namespace game
