// The rules of the digit-wheel locks and the lift keypad without any drawing:
// one row per lock (its wheels' target frames, the clue flags it needs, the
// flag it sets, its animation frames and the objects it holds), how a wheel
// steps, and the keypad's floor counter.
//
//   const WheelLockRule& cups = *wheelLockRule("Symbol132_692");
//   wheel.gotoAndStop(steppedWheel(wheel.currentFrame(), wheel.totalFrames()));
//   if (cups.opens({6, 2, 3, 4})) ...             // and cups_seen is set
//   counter = steppedCounter(counter, KeypadButton::Up, 9);
#pragma once

#include <string_view>
#include <vector>

namespace game {

/// An object icon inside an opened lock, taken by a touch-down.
struct LockIcon {
    const char* name;  ///< instance name (`sk`, `sk1`)
    int object;        ///< object number given to the inventory
    bool* taken;       ///< the MyVar flag set on taking
};

struct WheelLockRule {
    const char* clipClass;
    std::vector<int> targets;  ///< the frame each wheel d1, d2, ... must show
    std::vector<bool*> clues;  ///< MyVar clue flags that must all be set
    bool* solved;              ///< MyVar flag set the moment the lock opens
    int removes;               ///< object taken out of the strip on opening (0: none)
    int unlockFrame;           ///< last frame of the opening animation: the input lock comes off
    int openedFrame;           ///< the rest frame "s1" with the icons
    std::vector<LockIcon> icons;

    int wheelCount() const { return static_cast<int>(targets.size()); }
    /// The wheels show the targets and every clue flag is set.
    bool opens(const std::vector<int>& wheelFrames) const;
};

/// First frame of every lock's opening animation (the input lock goes on).
inline constexpr int kLockAnimationStart = 3;

/// Every wheel lock of the office.
const std::vector<WheelLockRule>& wheelLockRules();
/// The rule of a lock's clip class, or null.
const WheelLockRule* wheelLockRule(std::string_view clipClass);

/// The frame a wheel shows after a tap: the next one, and after the last the first again, as a
/// combination lock's wheel turns round.
int steppedWheel(int frame, int lastFrame);

/// The lift keypad's buttons, numbered as their `num` field.
enum class KeypadButton { Up = 1, Down = 2 };
/// The floor the keypad's counter must show for the lift to come.
inline constexpr int kLiftFloor = 5;
/// The counter's frame after a press: up to the next (held at the last), down to the previous (held at 1).
int steppedCounter(int frame, KeypadButton button, int lastFrame);
inline bool keypadAccepts(int counterFrame) { return counterFrame == kLiftFloor; }

}  // namespace game
