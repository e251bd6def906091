// What the two block-fitting boards (colour_box_board.h, chip_board.h) share:
// the touched piece hides and the drag copy `dup` eases after the finger every
// frame until a release anywhere on the stage, where the board judges the drop
// by the pixel overlap test.
//
//   drag_.setUp(child("dup"));                         // where `dup` is placed is its home
//   drag_.listen(*this, [this] { return model_ && model_->dragging(); }, [this] { on_ups(); });
//   drag_.startAt(stagePoint);                         // at a touch-down on a piece
//   drag_.goHome();                                    // after the drop
//   drag_.stop();                                      // solved, or the board goes away
#pragma once

#include <functional>
#include <memory>

#include "game/puzzles/stage_listener.h"
#include "runtime/display_object.h"

namespace game {

/// Values attached to each piece of either board.
struct PieceValues {
    int num = 0;        ///< 1..4 for b<num>, 1..6 for c<num>
    bool hits = false;  ///< placed
};

/// A board's drag of its pieces: the drag copy, where it waits between drags, and the listeners that move it
/// and end the drag. A member of the board it listens on.
class BlockDrag {
public:
    /// Records where `dup` was placed: its home.
    void setUp(rt::DisplayObject* dup);
    /// Every frame of `board` the copy eases after the finger while `dragging` holds; a release anywhere on
    /// the stage runs `released`.
    void listen(rt::DisplayObject& board, std::function<bool()> dragging, std::function<void()> released);
    /// Both listeners go.
    void stop();
    /// Shows the copy at the finger.
    void startAt(rt::Point stagePoint);
    void goHome();

private:
    /// Moves 0.3 of the remaining distance to the finger.
    void ease();

    std::weak_ptr<rt::DisplayObject> dup_;
    rt::Point home_;
    rt::DisplayObject* board_ = nullptr;  ///< the board this is a member of, once listening
    StageListener release_;
};

/// Whether the two overlap by their pixels; false when either is missing.
bool pixelsOverlap(const rt::DisplayObject* a, const rt::DisplayObject* b);
/// The iris reveal of a target that has just changed frame.
void reveal(rt::DisplayObject& target);

}  // namespace game
