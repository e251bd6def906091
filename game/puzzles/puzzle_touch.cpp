/*
 * Puts a control in button mode and outside the tab order.
 */
#include "game/puzzles/puzzle_touch.h"

#include "runtime/display_object.h"

namespace game {

void makeTouchable(rt::DisplayObject& control) {
    control.setButtonMode(true);
    control.setTabEnabled(false);
}

}  // namespace game
