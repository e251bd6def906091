// The rotary dial's rules without any drawing: two rings turned by four
// one-way slide handles. A dragged handle stays under the finger, and its
// ring turns one frame for every 3 pixels the handle has travelled in this
// touch; on release the ring settles on its nearest notch. A tap on a handle
// turns its ring one notch.
//
//   DialBoardModel dial({110, 200, 110, 200});     // the handles' placed x positions
//   dial.touchDown(0, 140);                    // handle a1, the finger at x 140 of the board
//   dial.drag(239);                            // 99 pixels right: a1 at 209, ring 1 on frame 34
//   dial.release(239);
//   if (dial.solved(MyVar::round_seen)) ...
#pragma once

#include <array>

namespace game {

class DialBoardModel {
public:
    static constexpr int kRing1Frames = 63;
    static constexpr int kRing2Frames = 72;
    static constexpr double kStep = 3;         ///< pixels of a handle's travel per frame of its ring
    static constexpr double kLeftmost = 90;    ///< a back handle goes no further left
    static constexpr double kRightmost = 290;  ///< a forward handle goes no further right
    /// Frames from one notch of a ring to the next; frame 1 stands on notch 0 and twelve notches make a turn.
    static constexpr std::array<int, 2> kFramesPerNotch{3, 4};
    static constexpr int kNotches = 12;
    /// Pixels a finger may wander in a tap.
    static constexpr double kTapSlop = 6;

    /// Handles 0..3 are a1 (ring 1 forward), a2 (ring 1 back), a3 (ring 2 forward), a4 (ring 2 back).
    explicit DialBoardModel(std::array<double, 4> handleXs);

    /// A touch-down on a handle with the finger at board x `pointerX`; ignored while a touch is active.
    void touchDown(int handle, double pointerX);
    /// The finger moved to board x `pointerX`: the driven handle follows it as far as its travel and its
    /// ring allow. True when a ring turned.
    bool drag(double pointerX);
    /// The finger lifted at `pointerX`: a tap turns the ring one notch, a drag leaves it on its nearest notch.
    void release(double pointerX);
    /// Both rings on the clue's positions, and the clue seen.
    bool solved(bool clueSeen) const;

    int ring1() const { return rings_[0]; }
    int ring2() const { return rings_[1]; }
    double handleX(int handle) const { return xs_[handle]; }
    bool touchActive() const { return down_; }
    int drivenHandle() const { return driven_; }
    /// The notch number that ring 0 or 1 shows at the pointer on `frame`, or -1 between notches.
    static int notchAt(int ring, int frame);

private:
    /// Turns the driven handle's ring to `frame` (held inside its frames) and moves the handle with it.
    void turnTo(int frame);
    std::array<double, 4> xs_;
    std::array<int, 2> rings_{1, 1};
    bool down_ = false;
    int driven_ = -1;
    double pointerAtDown_ = 0, xAtDown_ = 0, wandered_ = 0;
    int ringAtDown_ = 1;
};

}  // namespace game
