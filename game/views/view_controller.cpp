/*
 * Opens a controller's hotspots as close-ups and closes them again. On frame 1 it records each
 * hotspot's number and stacking position, then either reopens the close-up that the level's
 * counter names or arms the hotspots by their rules. A click runs mFun1, which marks the hotspot
 * selected; after a short delay the arrows switch, the counter takes its number and it goes to
 * frame 2. endFun undoes this and arms the hotspots again. The counters and HitClip live in MyVar,
 * shared by the controllers of a level.
 */
#include "game/views/view_controller.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include "game/button.h"
#include "game/state/my_var.h"
#include "game/views/view_containers.h"
#include "game/views/view_host.h"
#include "runtime/runtime.h"

namespace game {

namespace {

std::string handlerName(int k) { return hotspotName(k) + "_fun1"; }

void setShown(rt::DisplayObject* obj, bool shown) {
    if (obj) obj->setVisible(shown);
}

}  // namespace

// The row is kept by reference, so it must outlive the controller. MoveFuns1 has to run before
// clipFuns1: reopening lifts a hotspot to the top, and its stacking position must be read before
// that.
ViewController::ViewController(const ControllerRow& row) : row_(row) {
    setFrameScript(1, [this] {
        stop();
        MoveFuns1();
        clipFuns1();
        if (row_.setUpLyingTakes) row_.setUpLyingTakes(*this);
    });
}

rt::MovieClip* ViewController::hotspot(int k) const { return childAs<rt::MovieClip>(hotspotName(k)); }

int& ViewController::counter() const {
    return row_.level == ControllerLevel::Top ? MyVar::TopCount : MyVar::BotCount;
}

const char* ViewController::counterName() const {
    return row_.level == ControllerLevel::Top ? "TopCount" : "BotCount";
}

void ViewController::MoveFuns1() {
    for (int k = 1; k <= hotspotCount(); ++k) {
        rt::MovieClip* spot = hotspot(k);
        if (!spot) continue;
        // Only the controller sends a hotspot to its close-up; until then it holds on its look.
        spot->stop();
        HotspotValues& v = spot->values<HotspotValues>();
        v.select = false;
        v.num = k;
        spot->setTabEnabled(false);
        v.ind = childIndex(spot);
    }
}

void ViewController::clipFuns1() {
    int open = counter();
    // For example, a counter of 5 on a controller with three hotspots is reported and reset to 0,
    // and the hotspots are then armed by their rules.
    if (open > hotspotCount()) {
        std::cerr << className() << ": " << counterName() << " " << open << " names no hotspot (it has m1..m"
                  << hotspotCount() << "); every close-up is shown closed\n";
        counter() = open = 0;
    }
    // With a close-up reopened the arming is skipped; endFun zeroes the counter and calls this
    // method again to do it.
    if (open >= 1) {
        reopen(open);
        return;
    }
    for (int k = 1; k <= hotspotCount(); ++k) arm(k);
}

void ViewController::reopen(int k) {
    showArrowsFor(true);
    MyVar::HitClip = true;
    if (rt::MovieClip* spot = hotspot(k)) {
        spot->gotoAndStop(2);
        moveToTop(spot);
    }
}

void ViewController::arm(int k) {
    rt::MovieClip* spot = hotspot(k);
    if (!spot) return;
    switch (stateOf(row_.hotspots[static_cast<size_t>(k - 1)])) {
    case HotspotState::NotYet:
        break;
    case HotspotState::Inert:
        spot->setButtonMode(false);
        spot->off(rt::EventType::Click, handlerName(k));
        break;
    case HotspotState::Openable:
        spot->expectFrames(std::vector<int>{2});  // its close-up's pictures are rasterised ahead
        makeButton(*spot);
        spot->on(rt::EventType::Click, handlerName(k), [self = weak(), k](const rt::Event&) {
            if (auto alive = self.lock()) static_cast<ViewController&>(*alive).mFun1(k);
        });
        break;
    }
}

void ViewController::mFun1(int k) {
    const HotspotRule& rule = row_.hotspots[static_cast<size_t>(k - 1)];
    if (rule.closing && rule.closing()) return;
    rt::MovieClip* spot = hotspot(k);
    // The selection is set at once, not after the delay, so if m2 is clicked and m3 follows 5 ms
    // later, m3 stops here and setFun finds m2 alone selected.
    if (!spot || opening()) return;
    spot->off(rt::EventType::Click, handlerName(k));
    spot->setButtonMode(false);
    spot->setTabEnabled(false);
    moveToTop(spot);
    MyVar::HitClip = true;
    spot->values<HotspotValues>().select = true;
    runtime().clock().after(kCloseUpDelayMs, weak(), [this, k] {
        tween_fun();
        setFun();
        if (rt::MovieClip* opening = hotspot(k)) opening->gotoAndStop(2);
    });
}

bool ViewController::opening() const {
    for (int k = 1; k <= hotspotCount(); ++k)
        if (rt::MovieClip* spot = hotspot(k); spot && spot->values<HotspotValues>().select) return true;
    return false;
}

void ViewController::tween_fun() { showArrowsFor(true); }

void ViewController::setFun() {
    for (int k = 1; k <= hotspotCount(); ++k) {
        rt::MovieClip* spot = hotspot(k);
        if (spot && spot->values<HotspotValues>().select) counter() = spot->values<HotspotValues>().num;
    }
}

void ViewController::endFun() {
    showArrowsFor(false);
    for (int k = 1; k <= hotspotCount(); ++k) {
        rt::MovieClip* spot = hotspot(k);
        if (!spot) continue;
        HotspotValues& v = spot->values<HotspotValues>();
        v.select = false;
        setChildIndex(spot, v.ind);
        spot->gotoAndStop(1);
    }
    // The counter must be 0 before clipFuns1 runs, or that call would reopen the close-up just
    // closed.
    counter() = 0;
    MyVar::HitClip = false;
    clipFuns1();
}

// For a nested controller the two Down arrows trade places: its container's arrow shows while the
// inner close-up is open and the view's arrow is hidden, so the inner one is closed first. The
// browsing arrows are switched only at the top level.
void ViewController::showArrowsFor(bool closeUpOpen) {
    ViewContainer* view = viewContainerOf(*this);
    rt::DisplayObject* viewArrow = view ? view->arrow() : nullptr;
    if (row_.level == ControllerLevel::Top) {
        ViewHost& host = viewHost(*this);
        if (closeUpOpen) host.hideViewArrows();
        else host.showViewArrows();
        setShown(viewArrow, closeUpOpen);
    } else {
        auto* nested = dynamic_cast<CloseUpContainer*>(parent());
        setShown(nested ? nested->arrow() : nullptr, closeUpOpen);
        setShown(viewArrow, !closeUpOpen);
    }
}

ViewHost& viewHost(const rt::DisplayObject& obj) {
    auto* host = dynamic_cast<ViewHost*>(obj.root());
    if (!host) throw std::logic_error("\"" + obj.name() + "\" is not on a stage whose root is a view host");
    return *host;
}

std::string hotspotName(int k) { return std::string("m").append(std::to_string(k)); }

ViewController* controllerOf(const rt::DisplayObject& obj) {
    for (rt::DisplayObject* at = obj.parent(); at; at = at->parent())
        if (auto* controller = dynamic_cast<ViewController*>(at)) return controller;
    return nullptr;
}

}  // namespace game
