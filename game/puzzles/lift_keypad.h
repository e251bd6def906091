// The lift keypad `Symbol34_410` (lift_keypad_model.h holds its rules): its
// up and down buttons `d1`, `d2` move the floor counter `nn`; floor 5 calls
// the lift, and the call panel holding the keypad goes back to its frame 2.
#pragma once

#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"

namespace game {

/// The lift keypad `Symbol34_410`: `d1` up, `d2` down, the counter `nn`.
class LiftKeypad : public rt::MovieClip {
public:
    LiftKeypad();
    /// The board's class in the art, and what its code looks up there.
    static constexpr const char* kClipClass = "Symbol34_410";
    static rt::ArtExpectation expectedArt();

    /// Numbers the buttons 1 and 2 and gives them the click handler.
    void DiscountFun();
    /// Moves the counter by the pressed button, then tests it.
    void FunCall(int button);
    /// Floor 5 calls the lift: `lift_operated`, and the call panel goes back to its frame 2.
    void DiscountFunDone();
};

/// The `num` a keypad button carries.
struct KeypadButtonValues {
    int num = 0;
};

}  // namespace game
