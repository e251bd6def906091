#include "game/puzzles/dial_board_model.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// The ring each handle turns, and whether it turns it forward.
constexpr std::array<int, 4> kRingOf{0, 0, 1, 1};
constexpr std::array<bool, 4> kForward{true, false, true, false};
constexpr std::array<int, 2> kRingFrames{DialBoardModel::kRing1Frames, DialBoardModel::kRing2Frames};

/// The frame of ring `ring`'s notch nearest to `frame`, among the notches inside its frames.
int nearestNotch(int ring, int frame) {
    int per = DialBoardModel::kFramesPerNotch[ring];
    int lastNotch = (kRingFrames[ring] - 1) / per;
    int notch = std::clamp(static_cast<int>(std::lround((frame - 1) / static_cast<double>(per))), 0, lastNotch);
    return 1 + notch * per;
}

}  // namespace

DialBoardModel::DialBoardModel(std::array<double, 4> handleXs) : xs_(handleXs) {}

void DialBoardModel::touchDown(int handle, double pointerX) {
    if (down_) return;
    down_ = true;
    driven_ = handle;
    pointerAtDown_ = pointerX;
    xAtDown_ = xs_[handle];
    ringAtDown_ = rings_[kRingOf[handle]];
    wandered_ = 0;
}

bool DialBoardModel::drag(double pointerX) {
    if (!down_) return false;
    const int ring = kRingOf[driven_];
    const int before = rings_[ring];
    double moved = pointerX - pointerAtDown_;
    wandered_ = std::max(wandered_, std::abs(moved));
    // How far the handle may go in this touch: one way only, inside its track and its ring's frames.
    double most = kForward[driven_] ? std::min(kRightmost - xAtDown_, (kRingFrames[ring] - ringAtDown_) * kStep)
                                    : std::min(xAtDown_ - kLeftmost, (ringAtDown_ - 1) * kStep);
    double travel = std::clamp(kForward[driven_] ? moved : -moved, 0.0, std::max(most, 0.0));
    xs_[driven_] = xAtDown_ + (kForward[driven_] ? travel : -travel);
    int frames = static_cast<int>(std::floor(travel / kStep + 0.5));
    rings_[ring] = ringAtDown_ + (kForward[driven_] ? frames : -frames);
    return rings_[ring] != before;
}

void DialBoardModel::release(double pointerX) {
    if (!down_) return;
    drag(pointerX);
    down_ = false;
    const int ring = kRingOf[driven_];
    if (wandered_ <= kTapSlop) {
        // A tap: back to where the touch found the handle, then one notch its way.
        xs_[driven_] = xAtDown_;
        rings_[ring] = ringAtDown_;
        int per = kFramesPerNotch[ring];
        int notch = nearestNotch(ring, ringAtDown_);
        int next = kForward[driven_] ? (notch > ringAtDown_ ? notch : notch + per)
                                     : (notch < ringAtDown_ ? notch : notch - per);
        turnTo(next);
        return;
    }
    // The handle stands where its ring's frame puts it, then both settle on the nearest notch.
    xs_[driven_] = xAtDown_ + (rings_[ring] - ringAtDown_) * kStep;
    turnTo(nearestNotch(ring, rings_[ring]));
}

void DialBoardModel::turnTo(int frame) {
    const int ring = kRingOf[driven_];
    const double x = xs_[driven_];
    // The handle moves with its ring, 3 pixels a frame, and never past the end of its track.
    int by = std::clamp(frame, 1, kRingFrames[ring]) - rings_[ring];
    if (kForward[driven_]) by = std::min(by, static_cast<int>(std::floor((kRightmost - x) / kStep + 1e-9)));
    else by = std::max(by, -static_cast<int>(std::floor((x - kLeftmost) / kStep + 1e-9)));
    rings_[ring] += by;
    xs_[driven_] = x + by * kStep;
}

bool DialBoardModel::solved(bool clueSeen) const {
    bool ring1Right = rings_[0] == 34 || rings_[0] == 35;
    bool ring2Right = rings_[1] == 32 || rings_[1] == 33;
    return ring1Right && ring2Right && clueSeen;
}

int DialBoardModel::notchAt(int ring, int frame) {
    int per = kFramesPerNotch[ring];
    if ((frame - 1) % per != 0) return -1;
    return (frame - 1) / per % kNotches;
}

}  // namespace game
