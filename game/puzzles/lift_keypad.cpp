/*
 * Steps a floor counter with two buttons and calls the lift when it shows the right floor. Frame 1
 * arms the buttons through DiscountFun(); each click runs FunCall(), which moves the counter, and
 * then DiscountFunDone(), which tests it. The counter clip's current frame is the floor itself, so
 * no separate number is kept. Acceptance moves the keypad to frame 2, whose script sends the
 * parent panel to its own frame 2.
 */
#include "game/puzzles/lift_keypad.h"

#include <string>

#include "game/button.h"
#include "game/puzzles/lift_keypad_model.h"
#include "game/state/my_var.h"

namespace game {

namespace {

constexpr const char* kButtonHandler = "FunCall";

}  // namespace

rt::ArtExpectation LiftKeypad::expectedArt() {
    return {.children = {"nn", "d1", "d2"}, .minFrames = 2};
}

LiftKeypad::LiftKeypad() {
    setFrameScript(1, [this] {
        stop();
        DiscountFun();
    });
    setFrameScript(2, [this] {
        stop();
        if (auto* panel = dynamic_cast<rt::MovieClip*>(parent())) panel->gotoAndStop(2);
    });
}

void LiftKeypad::DiscountFun() {
    for (int num : {1, 2}) {
        rt::DisplayObject* button = child("d" + std::to_string(num));
        if (!button) continue;
        button->values<KeypadButtonValues>().num = num;
        makeButton(*button);
        button->on(rt::EventType::Click, kButtonHandler, [this](const rt::Event& e) {
            FunCall(e.currentTarget->values<KeypadButtonValues>().num);
        });
    }
}

void LiftKeypad::FunCall(int button) {
    if (auto* counter = childAs<rt::MovieClip>("nn"))
        counter->gotoAndStop(steppedCounter(counter->currentFrame(), static_cast<KeypadButton>(button),
                                            counter->totalFrames()));
    // Tested after every press with no confirming button: up from 4 or down from 6 lands on 5 and
    // is accepted at once.
    DiscountFunDone();
}

void LiftKeypad::DiscountFunDone() {
    auto* counter = childAs<rt::MovieClip>("nn");
    if (!counter || !keypadAccepts(counter->currentFrame())) return;
    MyVar::lift_operated = true;
    // Both handlers go before the frame changes, so a further click cannot move the counter off
    // the accepted floor.
    for (const char* name : {"d1", "d2"})
        if (rt::DisplayObject* button = child(name)) button->off(rt::EventType::Click, kButtonHandler);
    gotoAndStop(2);
}

}  // namespace game
