// The colour-box board's rules without any drawing. The clip turns the
// blocks, moves the drag copy and asks the pixel overlap test; the model
// decides what may be dragged and what fits where.
//
//   ColourBoxBoardModel box({180, 0, 180, 0});   // the blocks' start angles
//   box.startTurn(0); box.turnEnded(0);           // a half turn: block 1 upright, draggable
//   box.touchDown(0);
//   bool fits = box.release(overlap);             // the next in order, upright, on the target's mark
#pragma once

#include <array>

namespace game {

/// Four blocks dropped into the frame in the order 1, 2, 3, 4, each upright.
class ColourBoxBoardModel {
public:
    static constexpr int kBlocks = 4;
    explicit ColourBoxBoardModel(std::array<double, kBlocks> startAngles);

    /// A click on a block: a half turn starts unless the block is placed or a drag is active.
    bool startTurn(int block);
    /// The half turn ended: the block's angle is 180 degrees on, and it may be dragged once.
    void turnEnded(int block);
    /// A touch-down: a drag starts when none is active and the block is draggable.
    bool touchDown(int block);
    /// The release of a drag: true when the dragged block fits, given whether the drag copy's
    /// mark overlaps the target's. Every block then needs a new turn before it can be dragged.
    bool release(bool marksOverlap);
    /// All four blocks are in the frame.
    bool complete() const { return fcount_ == kBlocks + 1; }

    double angle(int block) const { return angles_[block]; }
    bool draggable(int block) const { return draggable_[block]; }
    bool placed(int block) const { return placed_[block]; }
    bool dragging() const { return down_; }
    int dragged() const { return dragged_; }
    /// The number of the block expected next, 1..5.
    int nextExpected() const { return fcount_; }

private:
    std::array<double, kBlocks> angles_;
    std::array<bool, kBlocks> draggable_{};
    std::array<bool, kBlocks> placed_{};
    bool down_ = false;
    int dragged_ = -1;
    int fcount_ = 1;
};

}  // namespace game
