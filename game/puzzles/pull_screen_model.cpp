/*
 * Moves the handle's box in fixed steps by the pointer's direction since the last step, not by its
 * distance. With 12 screen frames and no stop in the way, three downward moves from the start give
 * an offset of 15 and frame 4.
 */
#include "game/puzzles/pull_screen_model.h"

#include <algorithm>

namespace game {

PullScreenModel::PullScreenModel(rt::Rect handle, rt::Rect upStop, rt::Rect downStop, rt::Rect goal,
                                 int screenFrames)
    : handle_(handle), upStop_(upStop), downStop_(downStop), goal_(goal), startY_(handle.y),
      frames_(std::max(1, screenFrames)) {}

void PullScreenModel::touchDown(double pointerY) {
    if (open_) return;
    recordedY_ = pointerY;
    held_ = true;
}

bool PullScreenModel::move(double pointerY) {
    if (!held_ || open_) return false;
    bool moved = false;
    // A pointer that has not moved counts as downward.
    if (pointerY >= recordedY_) {
        if (!handle_.intersects(downStop_)) {
            recordedY_ = pointerY;
            handle_.y += kStep;
            frame_ = std::min(frame_ + 1, frames_);
            moved = true;
        }
    } else if (!handle_.intersects(upStop_)) {
        recordedY_ = pointerY;
        handle_.y -= kStep;
        frame_ = std::max(frame_ - 1, 1);
        moved = true;
    }
    // Tested even when a stop blocked the step, so the screen can open while the result is false.
    if (handle_.intersects(goal_)) {
        open_ = true;
        held_ = false;
    }
    return moved;
}

}  // namespace game
