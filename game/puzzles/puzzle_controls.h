// The controls the small puzzles arm: click targets and use targets, each
// made a button (hand cursor, out of the focus order) and given one named
// click handler. Arming a control that is already armed changes nothing.
//
//   armClick(*child("w1"), [this] { gotoAndStop(2); });           // one click, then detached
//   armUse(*child("w2"), 4, [this] { MyVar::board_hitted = true; ... });   // only while object 4 is selected
#pragma once

#include <functional>

namespace rt {
class DisplayObject;
}

namespace game {

/// The button look: hand cursor, out of the keyboard focus order.
void makePuzzleButton(rt::DisplayObject& control);

/// A click target: its first click detaches the handler and runs `onClick`.
void armClick(rt::DisplayObject& control, std::function<void()> onClick);

/// A use target of object `object`: a click while that object is selected detaches the
/// handler and runs `onUse`; with no object or another one selected the target stays armed.
void armUse(rt::DisplayObject& control, int object, std::function<void()> onUse);

}  // namespace game
