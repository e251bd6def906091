/*
 * Drives the simulation from one clock. A repeating timer set up at construction calls frame(),
 * which ticks the stage and then the tweens, while advance() hands queued input to the stage
 * before it moves that clock. Front ends follow along through two optional hooks, one run per
 * frame and one run after each step that may have changed the content.
 */
#include "runtime/runtime.h"

#include <stdexcept>
#include <string>

#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

namespace rt {

namespace {

// Runs while the stage is being built, so a bad size throws before any frame timer exists; a rate
// of 0 would leave 1000 / rate without a usable interval.
StageSize checked(StageSize stage) {
    if (stage.width <= 0 || stage.height <= 0 || stage.frameRate <= 0)
        throw std::invalid_argument("runtime: the stage is " + std::to_string(stage.width) + " x " +
                                    std::to_string(stage.height) + " at " + std::to_string(stage.frameRate) +
                                    " frames a second; each must be positive");
    return stage;
}

}  // namespace

Runtime::Runtime(const ArtLibrary& art, const ClipRegistry& registry, Platform platform, StageSize stage)
    : art_(art), registry_(registry), platform_(platform), stage_(std::make_shared<Stage>(*this, checked(stage))) {
    frameTimer_ = clock_.everyUnowned(stage_->size().frameMs(), [this] { frame(); });
}

Runtime::~Runtime() {
    // Children go first, while the runtime they may refer to still exists.
    while (stage_->numChildren() > 0) stage_->removeChild(stage_->childAt(0));
}

MovieClip& Runtime::start(const std::string& rootSymbol) {
    const ClipDef& def = art_.clip(rootSymbol);
    std::shared_ptr<MovieClip> root = registry_.create(def.className);
    // On stage before its first frame is built, so that every script can reach the runtime.
    stage_->addChild(root, "root", 0);
    root->setDefinition(def, art_, registry_);
    root->runPendingScripts();
    return *root;
}

void Runtime::processInput() {
    if (input_.empty()) return;
    // Events pushed by a handler during this loop are taken in the same call, and those queued
    // behind a Quit are still delivered.
    while (!input_.empty()) {
        InputEvent e = input_.pop();
        switch (e.kind) {
        case InputKind::Press: stage_->pressAt(e.point); break;
        case InputKind::Move: stage_->moveTo(e.point); break;
        case InputKind::Release: stage_->releaseAt(e.point); break;
        case InputKind::Key: stage_->keyPressed(e.text); break;
        case InputKind::Text:
            // With no field in focus the character is dropped.
            if (TextField* f = stage_->focus()) f->typeCharacter(e.text);
            break;
        case InputKind::Backspace:
            if (TextField* f = stage_->focus()) f->typeBackspace();
            break;
        case InputKind::Activate:
            stage_->raise(EventType::AppActivate);
            stage_->raise(EventType::DisplayActivate);
            break;
        case InputKind::Deactivate: stage_->raise(EventType::AppDeactivate); break;
        case InputKind::NetworkChange: stage_->raise(EventType::NetworkChange); break;
        case InputKind::Quit: quit_ = true; break;
        }
    }
    if (afterStep_) afterStep_();
}

void Runtime::advance(double ms) {
    processInput();
    clock_.advance(ms);
    // An advance spanning two frames with input waiting calls the hook four times: after the
    // input, after each frame and here.
    if (afterStep_) afterStep_();
}

void Runtime::frame() {
    // Counted before the tick, so code run by the first frame already reads 1.
    ++frames_;
    stage_->tick();
    tweens_.update();
    if (afterFrame_) afterFrame_();
    if (afterStep_) afterStep_();
}

bool Runtime::boundsOverlap(const DisplayObject& a, const DisplayObject& b) {
    return a.stageBounds().intersects(b.stageBounds());
}

bool Runtime::pixelOverlap(const DisplayObject& a, const DisplayObject& b) const {
    return pixelTest_ ? pixelTest_(a, b) : boundsOverlap(a, b);
}

}  // namespace rt
