/*
 * Lets a handle be dragged down to unroll a screen, with the model deciding each step and the clip
 * showing it. Frame 1 arms the handle; a touch on it starts the stage listeners, pointer moves
 * feed the model, and a release drops them. Reaching the goal sets roll_opened, tells the view
 * controller and shows frame 2.
 */
#include "game/puzzles/pull_screen.h"

#include "game/button.h"
#include "game/state/my_var.h"
#include "game/views/view_controller.h"

namespace game {

namespace {
constexpr const char* kDownKey = "downFun";
constexpr const char* kFrameKey = "enterFun";
}  // namespace

rt::ArtExpectation PullScreen::expectedArt() {
    return {.children = {"n1", "mm", "upan", "dpan", "ss"}, .minFrames = 3};
}

PullScreen::PullScreen() {
    setFrameScript(1, [this] { rolledUp(); });
    setFrameScript(2, [this] { stop(); });
    setFrameScript(3, [this] { stop(); });
}

void PullScreen::rolledUp() {
    stop();
    removeFun();
    // The stops and the goal are boxes the rule tests, never things to touch.
    for (const char* mark : {"upan", "dpan", "ss"})
        if (rt::DisplayObject* box = child(mark)) {
            box->setMouseEnabled(false);
            box->setMouseChildren(false);
        }
    // project_clicked is tested first, so frame 3 wins when both flags are set; the handle is
    // armed only when neither is.
    if (MyVar::project_clicked) gotoAndStop(3);
    else if (MyVar::roll_opened) gotoAndStop(2);
    else mainFun();
}

void PullScreen::mainFun() {
    rt::DisplayObject* handle = child("n1");
    auto box = [this](const char* name) {
        rt::DisplayObject* part = child(name);
        return part ? part->boundsInParent() : rt::Rect{};
    };
    auto* screen = childAs<rt::MovieClip>("mm");
    if (!handle) return;
    handleStartY_ = handle->y();
    // A missing part gives an empty box, and a missing screen counts as one frame.
    model_.emplace(handle->boundsInParent(), box("upan"), box("dpan"), box("ss"), screen ? screen->totalFrames() : 1);
    handle->values<PullHandleValues>() = {.num = 1, .prop = "vertical"};
    makeButton(*handle);
    handle->on(rt::EventType::TouchDown, kDownKey, [this](const rt::Event& e) { downFun(e.stagePoint); });
}

void PullScreen::downFun(rt::Point stagePoint) {
    if (!model_) return;
    bool wasHeld = model_->held();
    model_->touchDown(globalToLocal(stagePoint).y);
    // Only the touch that begins a hold attaches listeners; a further touch while held just passes
    // its y to the model.
    if (wasHeld || !model_->held()) return;
    release_.listen(*this, rt::EventType::TouchUp, [this](const rt::Event&) { removeFun(); });
    on(rt::EventType::EnterFrame, kFrameKey, [this](const rt::Event&) { enterFun(); });
}

void PullScreen::enterFun() {
    if (moves_.active()) return;
    moves_.listen(*this, rt::EventType::PointerMove, [this](const rt::Event& e) { moveFun(e.stagePoint); });
}

void PullScreen::moveFun(rt::Point stagePoint) {
    if (!model_ || MyVar::roll_opened) return;
    if (model_->move(globalToLocal(stagePoint).y)) {
        // The model tracks the handle's box, whose top may differ from the clip's y, so only the
        // offset is carried over.
        if (rt::DisplayObject* handle = child("n1")) handle->setY(handleStartY_ + model_->handleOffset());
        if (auto* screen = childAs<rt::MovieClip>("mm")) screen->gotoAndStop(model_->screenFrame());
    }
    if (model_->open()) opened();
}

void PullScreen::removeFun() {
    if (model_) model_->release();
    release_.stop();
    moves_.stop();
    off(rt::EventType::EnterFrame, kFrameKey);
}

void PullScreen::opened() {
    // Keeps the clip alive to the end of this method, even if clipFuns1() lets go of it.
    auto self = shared_from_this();
    if (rt::DisplayObject* handle = child("n1")) {
        handle->off(rt::EventType::TouchDown, kDownKey);
        handle->setMouseEnabled(false);
    }
    removeFun();
    MyVar::roll_opened = true;
    if (ViewController* view = controllerOf(*this)) view->clipFuns1();
    gotoAndStop(2);
}

}  // namespace game
