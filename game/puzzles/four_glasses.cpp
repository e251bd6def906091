/*
 * Fills four glasses from the drinks the player selects and keeps the result in MyVar flags, from
 * which the pictures are set again on entering a frame. Entering frame 1 shows the stored state
 * and arms `w1`; a click runs pour(), which asks the model for a glass, stores its flag and calls
 * checks(). Once all four flags are set, checks() records all_glass_hitted and moves the object to
 * frame 2.
 */
#include "game/puzzles/four_glasses.h"

#include <array>
#include <string>

#include "game/button.h"
#include "game/objects/scene_host.h"
#include "game/puzzles/four_glasses_model.h"
#include "game/state/my_var.h"

namespace game {

namespace {

// The order must match FourGlassesModel::kDrinks, because the index the model returns is used here
// directly: 1 means juice_hitted2 and the clip `b2`.
std::array<bool*, 4> glassFlags() {
    return {&MyVar::juice_hitted1, &MyVar::juice_hitted2, &MyVar::coffee_hitted, &MyVar::tea_hitted};
}

}  // namespace

const MemberRow& FourGlasses::row() {
    static const MemberRow glasses{
        "Symbol145_216",
        MemberKind::CloseUp,
        {{&MyVar::all_glass_hitted, stopAt(2)}},
        {rest(1).entering([](SceneObject& o) { static_cast<FourGlasses&>(o).armGlasses(); }),
         rest(2).showing(MyVar::cups_seen).entering([](SceneObject& o) { static_cast<FourGlasses&>(o).showPoured(); })},
        {},
        {"w1", "b1", "b2", "b3", "b4"},
    };
    return glasses;
}

FourGlasses::FourGlasses() : SceneObject(row()) {}

void FourGlasses::showPoured() {
    auto flags = glassFlags();
    for (int g = 0; g < 4; ++g)
        if (auto* glass = childAs<rt::MovieClip>("b" + std::to_string(g + 1)); glass && *flags[g])
            glass->gotoAndStop(2);
}

void FourGlasses::armGlasses() {
    showPoured();
    if (rt::DisplayObject* w1 = child("w1")) {
        makeButton(*w1);
        w1->on(rt::EventType::Click, "w2_fun1", [this](const rt::Event&) { pour(); });
    }
}

void FourGlasses::pour() {
    auto flags = glassFlags();
    SceneHost& host = this->host();
    // The model gets copies of the flags, so what it marks is lost on return; the real flag has to
    // be set through the pointer before checks() reads the four again.
    FourGlassesModel model({*flags[0], *flags[1], *flags[2], *flags[3]});
    int glass = model.pour([&](int object) { return host.isSelected(object); });
    if (glass < 0) return;
    *flags[glass] = true;
    host.coomonremo();
    if (auto* picture = childAs<rt::MovieClip>("b" + std::to_string(glass + 1))) picture->gotoAndStop(2);
    checks();
}

void FourGlasses::checks() {
    auto flags = glassFlags();
    if (!FourGlassesModel({*flags[0], *flags[1], *flags[2], *flags[3]}).allPoured()) return;
    MyVar::all_glass_hitted = true;
    gotoAndStop(2);
}

}  // namespace game
