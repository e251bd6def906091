/*
 * Drives two kinds of lock by clicks. A WheelLock goes from its closed face to the wheels on frame
 * 2, steps one wheel per click and tests the whole row after each step; a match sets the rule's
 * solved flag and plays the animation towards the frame that offers the icons. A LiftKeypad steps
 * a counter with two buttons and, once the counter's frame is accepted, moves its parent panel to
 * frame 2.
 */
#include "game/puzzles/digit_wheel_locks.h"

#include <string>
#include <vector>

#include "game/objects/scene_host.h"
#include "game/puzzles/puzzle_touch.h"
#include "game/state/my_var.h"

namespace game {

namespace {

constexpr const char* kFaceHandler = "w2_clk";
constexpr const char* kWheelHandler = "FunCall";
// openedFrame() picks one of these keys by the icon's index, so a rule can list at most two icons.
const char* const kIconHandlers[] = {"sk_fun_2", "sk1_fun_2"};

}  // namespace

WheelLock::WheelLock(const WheelLockRule& rule) : rule_(rule) {
    setFrameScript(1, [this] { closedFrame(); });
    setFrameScript(2, [this] { wheelsFrame(); });
    // This DisabledFunc() is paired with the EnabledFunc() at unlockFrame, so the animation has to
    // pass through that frame.
    setFrameScript(kLockAnimationStart, [this] { sceneHost(*this).DisabledFunc(); });
    setFrameScript(rule_.unlockFrame, [this] { sceneHost(*this).EnabledFunc(); });
    setFrameScript(rule_.openedFrame, [this] { openedFrame(); });
}

rt::MovieClip* WheelLock::wheel(int i) const { return childAs<rt::MovieClip>("d" + std::to_string(i)); }

void WheelLock::closedFrame() {
    stop();
    // The flag is held outside the lock and reached through a pointer, so a lock that is created
    // again after being solved goes straight to "s1".
    if (*rule_.solved) {
        gotoAndStop("s1");
        return;
    }
    Click_Fun1();
}

void WheelLock::Click_Fun1() {
    rt::DisplayObject* face = child("w2");
    if (!face) return;
    makeTouchable(*face);
    face->on(rt::EventType::Click, kFaceHandler, [this](const rt::Event& e) {
        e.currentTarget->off(rt::EventType::Click, kFaceHandler);
        gotoAndStop(2);
    });
}

void WheelLock::wheelsFrame() {
    stop();
    if (*rule_.solved) {
        gotoAndStop("s1");
        return;
    }
    DiscountFun();
}

void WheelLock::DiscountFun() {
    for (int i = 1; i <= rule_.wheelCount(); ++i) {
        rt::MovieClip* w = wheel(i);
        if (!w) continue;
        makeTouchable(*w);
        // The handler is attached only to children that wheel() returned as movie clips, which is
        // what makes the static_cast in it valid.
        w->on(rt::EventType::Click, kWheelHandler,
              [this](const rt::Event& e) { FunCall(static_cast<rt::MovieClip&>(*e.currentTarget)); });
    }
}

void WheelLock::FunCall(rt::MovieClip& tapped) {
    tapped.gotoAndStop(steppedWheel(tapped.currentFrame(), tapped.totalFrames()));
    DiscountFunDone();
}

void WheelLock::DiscountFunDone() {
    std::vector<int> frames;
    for (int i = 1; i <= rule_.wheelCount(); ++i) {
        rt::MovieClip* w = wheel(i);
        // A missing wheel is entered as 0, which keeps the later wheels at their own positions in
        // the list.
        frames.push_back(w ? w->currentFrame() : 0);
    }
    if (!rule_.opens(frames)) return;
    *rule_.solved = true;
    if (rule_.removes) sceneHost(*this).removeObject(rule_.removes);
    // Without their handlers the wheels can't be stepped while the animation plays, and another
    // match can't start it again.
    for (int i = 1; i <= rule_.wheelCount(); ++i)
        if (rt::MovieClip* w = wheel(i)) w->off(rt::EventType::Click, kWheelHandler);
    gotoAndPlay(kLockAnimationStart);
}

void WheelLock::openedFrame() {
    stop();
    for (size_t i = 0; i < rule_.icons.size(); ++i) {
        const LockIcon& icon = rule_.icons[i];
        offerTake(*this, icon.name, icon.object, *icon.taken, kIconHandlers[i]);
    }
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
        makeTouchable(*button);
        button->on(rt::EventType::Click, kWheelHandler, [this](const rt::Event& e) {
            FunCall(e.currentTarget->values<KeypadButtonValues>().num);
        });
    }
}

void LiftKeypad::FunCall(int button) {
    if (auto* counter = childAs<rt::MovieClip>("nn"))
        counter->gotoAndStop(steppedCounter(counter->currentFrame(), static_cast<KeypadButton>(button),
                                            counter->totalFrames()));
    DiscountFunDone();
}

void LiftKeypad::DiscountFunDone() {
    auto* counter = childAs<rt::MovieClip>("nn");
    // A missing counter or a frame that isn't accepted leaves both buttons armed for another
    // press.
    if (!counter || !keypadAccepts(counter->currentFrame())) return;
    MyVar::lift_operated = true;
    for (const char* name : {"d1", "d2"})
        if (rt::DisplayObject* button = child(name)) button->off(rt::EventType::Click, kWheelHandler);
    // Frame 2's script moves the parent panel on, so the flag is set and the buttons are disarmed
    // before this jump.
    gotoAndStop(2);
}

}  // namespace game
