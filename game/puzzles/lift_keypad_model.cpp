/*
 * Steps the counter one frame and clamps it: with 9 frames, up from 9 stays at 9 and down from 1
 * stays at 1.
 */
#include "game/puzzles/lift_keypad_model.h"

#include <algorithm>

namespace game {

int steppedCounter(int frame, KeypadButton button, int lastFrame) {
    if (button == KeypadButton::Down) return std::max(frame - 1, 1);
    return std::min(frame + 1, lastFrame);
}

}  // namespace game
