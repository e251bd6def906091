/*
 * Eases a drag copy after the finger and reports its release to the board. The board calls setUp
 * first, then listen; startAt shows the copy at a press and goHome returns it after a drop. The
 * copy is held weakly, so moving it does nothing once it is gone.
 */
#include "game/puzzles/block_drag.h"

#include "runtime/runtime.h"

namespace game {

namespace {

constexpr const char* kFrameKey = "on_movs";
constexpr double kEasing = 0.3;
constexpr double kIrisSeconds = 0.3;

}  // namespace

// Whatever position the copy has now becomes its home, so call this before it has been dragged
// away.
void BlockDrag::setUp(rt::DisplayObject* dup) {
    dup_ = dup ? dup->weak() : std::weak_ptr<rt::DisplayObject>();
    if (dup) home_ = {dup->x(), dup->y()};
}

void BlockDrag::listen(rt::DisplayObject& board, std::function<bool()> dragging, std::function<void()> released) {
    board_ = &board;
    release_.listen(board, rt::EventType::TouchUp, [released = std::move(released)](const rt::Event&) { released(); });
    board.on(rt::EventType::EnterFrame, kFrameKey, [this, dragging = std::move(dragging)](const rt::Event&) {
        if (dragging()) ease();
    });
}

void BlockDrag::stop() {
    release_.stop();
    if (board_) board_->off(rt::EventType::EnterFrame, kFrameKey);
}

void BlockDrag::startAt(rt::Point stagePoint) {
    auto dup = dup_.lock();
    if (!dup || !dup->parent()) return;
    rt::Point at = dup->parent()->globalToLocal(stagePoint);
    dup->setPosition(at.x, at.y);
    dup->setVisible(true);
}

// A copy 100 units away moves 30 in the first frame and 21 in the next, slowing as it nears.
void BlockDrag::ease() {
    auto dup = dup_.lock();
    if (!dup || !dup->parent()) return;
    rt::Point finger = dup->parent()->pointerPosition();
    dup->setPosition(dup->x() + (finger.x - dup->x()) * kEasing, dup->y() + (finger.y - dup->y()) * kEasing);
}

void BlockDrag::goHome() {
    if (auto dup = dup_.lock()) dup->setPosition(home_.x, home_.y);
}

bool pixelsOverlap(const rt::DisplayObject* a, const rt::DisplayObject* b) {
    return a && b && a->runtime().pixelOverlap(*a, *b);
}

void reveal(rt::DisplayObject& target) { target.runtime().tweens().iris(target, kIrisSeconds, rt::Ease::QuintOut); }

}  // namespace game
