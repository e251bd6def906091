// The lift keypad's rules without any drawing: its floor counter, moved up
// and down a floor a press and held between its first and last frames, and the
// floor that calls the lift.
//
//   counter = steppedCounter(counter, KeypadButton::Up, 9);
//   if (keypadAccepts(counter)) ...
#pragma once

namespace game {

/// The lift keypad's buttons, numbered as their `num` field.
enum class KeypadButton { Up = 1, Down = 2 };
/// The floor the keypad's counter must show for the lift to come.
inline constexpr int kLiftFloor = 5;
/// The counter's frame after a press: up to the next (held at the last), down to the previous (held at 1).
int steppedCounter(int frame, KeypadButton button, int lastFrame);
inline bool keypadAccepts(int counterFrame) { return counterFrame == kLiftFloor; }

}  // namespace game
