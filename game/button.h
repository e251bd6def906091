// The button look that every control of the game gets: a hand cursor over it,
// and out of the keyboard focus order.
//
//   makeButton(*child("w1"));
#pragma once

#include "runtime/display_object.h"

namespace game {

inline void makeButton(rt::DisplayObject& control) {
    control.setButtonMode(true);
    control.setTabEnabled(false);
}

}  // namespace game
