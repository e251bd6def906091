// Registration of the puzzle boards' clip classes: the digit-wheel locks and
// the lift keypad, the pipe board, the tile swap and the line-connect board.
//
//   rt::ClipRegistry registry;
//   game::registerPuzzlesI(registry);
#pragma once

namespace rt {
class ClipRegistry;
}

namespace game {

void registerPuzzlesI(rt::ClipRegistry& registry);

}  // namespace game
