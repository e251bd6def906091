// Touch helpers shared by the puzzle boards: the button look, and an object
// icon of an opened board that is taken by a touch-down once.
//
//   makeTouchable(*child("w2"));
//   offerTake(*this, "sk", 27, MyVar::pen_taken, "sk_fun_2");   // hidden if already taken
#pragma once

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace game {

/// Hand cursor, out of the keyboard focus order.
void makeTouchable(rt::DisplayObject& control);

/// Icon `name` of `clip`: hidden when `taken` is set; otherwise a touch-down sets the flag,
/// hides the icon, detaches the handler `handler` and takes object `object` into the inventory.
void offerTake(rt::MovieClip& clip, const char* name, int object, bool& taken, const char* handler);

}  // namespace game
