// Registration of every puzzle's clip classes, each with what its code looks
// up in the art: the wheel locks and the lift keypad, the pipe, tile, line,
// dial, colour-box, chip and screw boards, the pull-down screen, the key
// sequence, the four glasses and the mail computer.
//
//   rt::ClipRegistry registry;
//   game::registerPuzzles(registry);
#pragma once

namespace rt {
class ClipRegistry;
}

namespace game {

void registerPuzzles(rt::ClipRegistry& registry);

}  // namespace game
