/*
 * Handles the Down arrow that closes a close-up. When the playhead reaches the frame that holds
 * the arrow, a frame script hides it and gives it a click handler. The click zeroes the
 * container's shared counter, hides and rewinds the arrow, and lets the controller `dor` put its
 * hotspots back. The outer container does this on frame 1, the nested one on frame 2.
 */
#include "game/views/view_containers.h"

#include "game/button.h"
#include "game/state/my_var.h"
#include "game/views/view_controller.h"

namespace game {

CloseUpContainer::CloseUpContainer(std::string arrowName, int& counter)
    : arrowName_(std::move(arrowName)), counter_(counter) {}

rt::MovieClip* CloseUpContainer::arrow() const { return childAs<rt::MovieClip>(arrowName_); }

ViewController* CloseUpContainer::controller() const { return childAs<ViewController>("dor"); }

void CloseUpContainer::setUpArrow() {
    stop();
    rt::MovieClip* down = arrow();
    if (!down) return;
    down->setVisible(false);
    makeButton(*down);
    // The handler keeps a weak reference, so a click after the container is gone finds nothing to
    // lock and does nothing.
    down->on(rt::EventType::Click, "dfun", [self = weak()](const rt::Event&) {
        if (auto alive = self.lock()) static_cast<CloseUpContainer&>(*alive).dfun();
    });
}

void CloseUpContainer::dfun() {
    counter_ = 0;
    if (rt::MovieClip* down = arrow()) {
        down->setVisible(false);
        down->gotoAndStop(1);
    }
    if (ViewController* dor = controller()) dor->endFun();
}

ViewContainer::ViewContainer() : CloseUpContainer("Down_btn", MyVar::TopCount) {
    setFrameScript(1, [this] { setUpArrow(); });
}

NestedContainer::NestedContainer() : CloseUpContainer("dd_btn", MyVar::BotCount) {
    // Frame 1 is the look in the view, frame 2 the close-up; frame 3 is not used.
    setFrameScript(1, [this] { stop(); });
    setFrameScript(2, [this] { setUpArrow(); });
    setFrameScript(3, [this] { stop(); });
}

ViewContainer* viewContainerOf(const rt::DisplayObject& obj) {
    for (rt::DisplayObject* at = obj.parent(); at; at = at->parent())
        if (auto* view = dynamic_cast<ViewContainer*>(at)) return view;
    return nullptr;
}

}  // namespace game
