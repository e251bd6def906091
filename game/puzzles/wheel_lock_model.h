// The rules of the digit-wheel locks without any drawing: one row per lock
// (its wheels' target frames, the clue flags it needs, the flag it sets, its
// animation frames and the objects it holds), and how a wheel steps.
//
//   const WheelLockRule& cups = *wheelLockRule("Symbol132_692");
//   wheel.gotoAndStop(steppedWheel(wheel.currentFrame(), wheel.totalFrames()));
//   if (cups.opens({6, 2, 3, 4})) ...             // and cups_seen is set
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

}  // namespace game
