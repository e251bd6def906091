/*
 * Turns pointer moves into single steps of a ring and its handle. moveOver gets the direction by
 * comparing the new x with the previous one, and stepRight or stepLeft then applies the handle's
 * one-way rule and both limits before changing anything.
 */
#include "game/puzzles/dial_model.h"

namespace game {

namespace {

/// The ring each handle turns, and whether it turns it forward.
constexpr std::array<int, 4> kRingOf{0, 0, 1, 1};
// Indexed like kRingOf: handles 0 and 2 step only to the right, 1 and 3 only to the left.
constexpr std::array<bool, 4> kForward{true, false, true, false};
constexpr std::array<int, 2> kRingFrames{DialModel::kRing1Frames, DialModel::kRing2Frames};

}  // namespace

DialModel::DialModel(std::array<double, 4> handleXs) : xs_(handleXs) {}

void DialModel::touchDown(int handle) {
    if (down_) return;
    driven_ = handle;
    down_ = true;
    listening_[handle] = true;
}

bool DialModel::moveOver(int handle, double pointerX) {
    if (!down_ || !listening_[handle]) return false;
    driven_ = handle;
    // The last x is kept between touches and starts at 0, so a first move at 420 counts as
    // rightward, and 410 after it as leftward.
    prevX_ = curX_;
    curX_ = pointerX;
    if (prevX_ > curX_) return stepLeft(handle);
    if (prevX_ < curX_) return stepRight(handle);
    return false;
}

bool DialModel::stepRight(int handle) {
    // The limit is tested before the step, so a handle at 290 still moves to 293 and stops there.
    if (!kForward[handle] || xs_[handle] > kRightmost) return false;
    int& ring = rings_[kRingOf[handle]];
    if (ring >= kRingFrames[kRingOf[handle]]) return false;
    ++ring;
    xs_[handle] += kStep;
    return true;
}

bool DialModel::stepLeft(int handle) {
    if (kForward[handle] || xs_[handle] < kLeftmost) return false;
    int& ring = rings_[kRingOf[handle]];
    if (ring <= 1) return false;
    --ring;
    xs_[handle] -= kStep;
    return true;
}

bool DialModel::solved(bool clueSeen) const {
    // Two neighbouring frames are accepted: from frame 1, ring 1 needs a net 33 or 34 steps
    // forward.
    bool ring1Right = rings_[0] == 34 || rings_[0] == 35;
    bool ring2Right = rings_[1] == 32 || rings_[1] == 33;
    return ring1Right && ring2Right && clueSeen;
}

}  // namespace game
