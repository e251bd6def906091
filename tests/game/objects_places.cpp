/*
 * Searches the running game for a place where each registered member class can be seen, and puts
 * the game back into such a place on request. The search steps through views, open close-ups and
 * panel frames, walking the display tree after each. A caller passes a found place to showPlace
 * and then fetches the live clip with shownMember. The search leaves the game in the last place it
 * tried.
 */
#include "tests/game/objects_places.h"

#include <cstdlib>

#include "game/objects/members.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

using game::MyVar;

namespace {

constexpr const char* kViews[] = {"main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
constexpr int kMostHotspots = 6;
constexpr int kPanelFrames = 9;
/// The inspection panel, closed and open.
constexpr rt::Point kPanelClosedAt{1000, 0};

void collect(const rt::DisplayObject& obj, const MemberPlace& at, std::map<std::string, MemberPlace>& places) {
    if (!obj.visibleOnStage()) return;
    // The first place found wins, so a member seen without close-ups keeps that simpler place.
    if (game::memberRow(obj.className()) && !places.count(obj.className())) {
        MemberPlace found = at;
        // The hotspot number follows the "m": "m5" gives 5.
        if (obj.name().starts_with("m")) found.hotspot = std::atoi(obj.name().c_str() + 1);
        places[obj.className()] = found;
    }
    for (const auto& c : obj.children()) collect(*c, at, places);
}

}  // namespace

void showPlace(game::Ads& ads, rt::Runtime& runtime, const MemberPlace& at) {
    // Leaving for another view first makes the target view get entered afresh, with the counts set
    // below.
    ads.gotoAndStop(at.view == "main" ? "f1" : "main");
    rt::MovieClip* panel = ads.partClip("panel");
    if (panel) {
        panel->gotoAndStop(1);
        panel->setPosition(kPanelClosedAt.x, kPanelClosedAt.y);
    }
    MyVar::TopCount = at.top;
    MyVar::BotCount = at.bottom;
    ads.gotoAndStop(at.view);
    if (panel && at.panelFrame) {
        panel->setPosition(0, 0);
        panel->gotoAndStop(at.panelFrame);
    }
    runtime.advance(100);
}

std::map<std::string, MemberPlace> findMemberPlaces(game::Ads& ads, rt::Runtime& runtime) {
    std::map<std::string, MemberPlace> places;
    for (const char* view : kViews)
        for (int top = 0; top <= kMostHotspots; ++top)
            for (int bottom = 0; bottom <= (top ? kMostHotspots : 0); ++bottom) {
                MemberPlace at{view, top, bottom};
                showPlace(ads, runtime, at);
                collect(ads, at, places);
            }
    for (int frame = 2; frame <= kPanelFrames; ++frame) {
        MemberPlace at{"main", 0, 0, frame};
        showPlace(ads, runtime, at);
        collect(ads, at, places);
    }
    return places;
}

// A hotspot's rest 2 needs its own close-up open: hotspot 5 found under top 1 gets bottom 5, and
// with no top open it becomes the top.
MemberPlace placeForRest(const game::MemberRow& row, int rest, MemberPlace at) {
    if (row.kind != game::MemberKind::Hotspot || rest != 2) return at;
    (at.top == 0 ? at.top : at.bottom) = at.hotspot;
    return at;
}

rt::MovieClip* shownMember(const rt::DisplayObject& root, const std::string& className) {
    for (const auto& c : root.children()) {
        if (!c->visible()) continue;
        if (c->className() == className) return dynamic_cast<rt::MovieClip*>(c.get());
        if (rt::MovieClip* found = shownMember(*c, className)) return found;
    }
    return nullptr;
}
