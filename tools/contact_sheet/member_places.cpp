/*
 * Searches the running game for its member classes by showing one place after another and walking
 * the visible display tree. findMemberPlaces() steps through views, close-ups, nested close-ups
 * and boards, then the panel's frames, and keeps the first place found for a class. Each step goes
 * through showPlace(), which sets the shared MyVar counters and enters the view again, so the game
 * is left at the last place shown.
 */
#include "tools/contact_sheet/member_places.h"

#include <cstdlib>
#include <vector>

#include "game/objects/members.h"
#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "game/views/view_controller.h"
#include "runtime/runtime.h"

using game::MyVar;

namespace {

constexpr const char* kViews[] = {"main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
constexpr int kPanelFrames = 9;
/// The inspection panel, closed and open.
constexpr rt::Point kPanelClosedAt{1000, 0};
/// Puzzle boards whose own later frame holds members: the screw board's screws.
constexpr struct {
    const char* board;
    int frame;
} kBoardsHoldingMembers[] = {{"Symbol22_542", 2}};

void collect(const rt::DisplayObject& obj, const MemberPlace& at, std::map<std::string, MemberPlace>& places) {
    if (!obj.visibleOnStage()) return;
    if (game::memberRow(obj.className()) && !places.count(obj.className())) {
        MemberPlace found = at;
        // "m3" gives 3; a name with no digits after the "m" gives 0.
        if (obj.name().starts_with("m")) found.hotspot = std::atoi(obj.name().c_str() + 1);
        places[obj.className()] = found;
    }
    for (const auto& c : obj.children()) collect(*c, at, places);
}

void controllersBelow(const rt::DisplayObject& obj, std::vector<const game::ViewController*>& found) {
    if (!obj.visibleOnStage()) return;
    // A parent is added before its children, so an outer controller comes ahead of the one nested
    // in it; hotspotsAt() uses that order as the level.
    if (auto* controller = dynamic_cast<const game::ViewController*>(&obj)) found.push_back(controller);
    for (const auto& c : obj.children()) controllersBelow(*c, found);
}

/// The hotspot count of the controller at `level` (0 the view's, 1 a nested one) shown at `at`; 0 for none.
int hotspotsAt(game::Ads& ads, rt::Runtime& runtime, const MemberPlace& at, size_t level) {
    showPlace(ads, runtime, at);
    std::vector<const game::ViewController*> shown;
    controllersBelow(ads, shown);
    return level < shown.size() ? shown[level]->hotspotCount() : 0;
}

}  // namespace

void showPlace(game::Ads& ads, rt::Runtime& runtime, const MemberPlace& at) {
    MyVar::TopCount = MyVar::BotCount = 0;
    // Leaves for a different view, so that going to `at.view` below is a real entry. The counters
    // are zeroed first, so that no close-up is asked for on the way.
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
    if (rt::MovieClip* board = at.board.empty() ? nullptr : shownMember(ads, at.board)) board->gotoAndStop(at.boardFrame);
    runtime.advance(100);
}

std::map<std::string, MemberPlace> findMemberPlaces(game::Ads& ads, rt::Runtime& runtime) {
    std::map<std::string, MemberPlace> places;
    for (const char* view : kViews) {
        const int tops = hotspotsAt(ads, runtime, {view}, 0);
        for (int top = 0; top <= tops; ++top) {
            // A nested close-up needs an open one, so top 0 is shown with bottom 0 alone. If top 1
            // has 2 nested hotspots, it is shown with bottom 0, 1 and 2.
            const int bottoms = top ? hotspotsAt(ads, runtime, {view, top}, 1) : 0;
            for (int bottom = 0; bottom <= bottoms; ++bottom) {
                MemberPlace at{view, top, bottom};
                showPlace(ads, runtime, at);
                collect(ads, at, places);
                for (const auto& [board, frame] : kBoardsHoldingMembers) {
                    if (!shownMember(ads, board)) continue;
                    MemberPlace inside = at;
                    inside.board = board;
                    inside.boardFrame = frame;
                    showPlace(ads, runtime, inside);
                    collect(ads, inside, places);
                }
            }
        }
    }
    for (int frame = 2; frame <= kPanelFrames; ++frame) {
        MemberPlace at{"main", 0, 0, frame};
        showPlace(ads, runtime, at);
        collect(ads, at, places);
    }
    return places;
}

// A hotspot found at top 0 is in the view itself, so its number goes into top; otherwise it goes
// into bottom. Hotspot 3 found at top 0 opens top 3; hotspot 1 found at top 2 opens bottom 1
// there.
MemberPlace placeForRest(const game::MemberRow& row, int rest, MemberPlace at) {
    if (row.kind != game::MemberKind::Hotspot || rest != 2) return at;
    (at.top == 0 ? at.top : at.bottom) = at.hotspot;
    return at;
}

rt::MovieClip* shownMember(const rt::DisplayObject& root, const std::string& className) {
    for (const auto& c : root.children()) {
        // A hidden child rules out everything below it too.
        if (!c->visible()) continue;
        if (c->className() == className) return dynamic_cast<rt::MovieClip*>(c.get());
        if (rt::MovieClip* found = shownMember(*c, className)) return found;
    }
    return nullptr;
}
