/*
 * Tracks the blocks' angles and lets a block be dragged only between the end of its half turn and
 * the next release, whichever block that release belongs to.
 */
#include "game/puzzles/colour_box_board_model.h"

#include <cmath>

namespace game {

namespace {

/// Angles in (-180, 180], as the display list keeps them.
double normalisedAngle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a <= -180) a += 360;
    if (a > 180) a -= 360;
    return a;
}

}  // namespace

ColourBoxBoardModel::ColourBoxBoardModel(std::array<double, kBlocks> startAngles) {
    for (int b = 0; b < kBlocks; ++b) angles_[b] = normalisedAngle(startAngles[b]);
}

bool ColourBoxBoardModel::startTurn(int block) { return !placed_[block] && !down_; }

void ColourBoxBoardModel::turnEnded(int block) {
    angles_[block] = normalisedAngle(angles_[block] + 180);
    draggable_[block] = true;
}

bool ColourBoxBoardModel::touchDown(int block) {
    if (down_ || !draggable_[block] || placed_[block]) return false;
    down_ = true;
    dragged_ = block;
    return true;
}

bool ColourBoxBoardModel::release(bool marksOverlap) {
    if (!down_) return false;
    int block = dragged_;
    // Blocks count from 0 and fcount_ from 1, so block 2 fits only while fcount_ is 3. The exact
    // test against 0 holds for a start angle of 180, as 180 + 180 = 360 wraps to 0.
    bool fits = marksOverlap && !placed_[block] && block + 1 == fcount_ && angles_[block] == 0;
    if (fits) {
        placed_[block] = true;
        ++fcount_;
    }
    down_ = false;
    dragged_ = -1;
    draggable_.fill(false);
    return fits;
}

}  // namespace game
