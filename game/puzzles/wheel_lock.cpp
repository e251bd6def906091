/*
 * Turns each lock rule into a scene-object row and runs the wheels on top of it. Entering frame 2
 * arms the wheels; a tap then goes through FunCall, which steps the wheel, to DiscountFunDone,
 * which compares all wheels with the rule. A match sets the solved flag, disarms the wheels and
 * plays the opening animation.
 */
#include "game/puzzles/wheel_lock.h"

#include <map>
#include <string>
#include <vector>

#include "game/button.h"
#include "game/objects/scene_host.h"

namespace game {

namespace {

constexpr const char* kWheelHandler = "FunCall";

// Rows from makeRow must belong to WheelLock objects only, as the cast is unchecked.
void armWheels(SceneObject& lock) { static_cast<WheelLock&>(lock).DiscountFun(); }

MemberRow makeRow(const WheelLockRule& rule) {
    std::vector<Control> takes;
    for (const LockIcon& icon : rule.icons) takes.push_back(take(icon.name, icon.object, icon.taken));
    std::vector<std::string> wheels;
    for (int i = 1; i <= rule.wheelCount(); ++i) wheels.push_back("d" + std::to_string(i));
    return {rule.clipClass,
            MemberKind::CloseUp,
            {{rule.solved, stopAt(rule.openedFrame)}},
            {rest(1, {click("w2", nullptr, stopAt(2))}), rest(2).entering(armWheels),
             rest({rule.openedFrame, "s1"}, takes)},
            {animation(kLockAnimationStart, rule.unlockFrame)},
            wheels};
}

}  // namespace

// Builds the rows for all rules on the first call and keeps them in a static map, so the returned
// reference stays valid. A clip class outside wheelLockRules() makes at() throw std::out_of_range.
const MemberRow& wheelLockRow(const WheelLockRule& rule) {
    static const std::map<std::string, MemberRow> rows = [] {
        std::map<std::string, MemberRow> made;
        for (const WheelLockRule& r : wheelLockRules()) made.emplace(r.clipClass, makeRow(r));
        return made;
    }();
    return rows.at(rule.clipClass);
}

// Only a reference to the rule is kept, so the rule must outlive the lock.
WheelLock::WheelLock(const WheelLockRule& rule) : SceneObject(wheelLockRow(rule)), rule_(rule) {}

rt::MovieClip* WheelLock::wheel(int i) const { return childAs<rt::MovieClip>("d" + std::to_string(i)); }

void WheelLock::DiscountFun() {
    for (int i = 1; i <= rule_.wheelCount(); ++i) {
        rt::MovieClip* w = wheel(i);
        if (!w) continue;
        makeButton(*w);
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
        // A missing wheel counts as frame 0, which no rule has as a target, so the lock stays
        // shut.
        frames.push_back(w ? w->currentFrame() : 0);
    }
    if (!rule_.opens(frames)) return;
    *rule_.solved = true;
    if (rule_.removes) host().removeObject(rule_.removes);
    // Disarmed before the animation starts, so that a late tap cannot step a wheel or open the
    // lock twice.
    for (int i = 1; i <= rule_.wheelCount(); ++i)
        if (rt::MovieClip* w = wheel(i)) w->off(rt::EventType::Click, kWheelHandler);
    gotoAndPlay(kLockAnimationStart);
}

}  // namespace game
