// The button look shared by the puzzle boards' own controls (wheels, keys,
// pieces, touch cells, dots).
//
//   makeTouchable(*child("d1"));
#pragma once

namespace rt {
class DisplayObject;
}

namespace game {

/// Hand cursor, out of the keyboard focus order.
void makeTouchable(rt::DisplayObject& control);

}  // namespace game
