// The rotary dial's rules without any drawing: two rings turned by four
// one-way slide handles, one 3-pixel step per pointer move over a handle.
//
//   DialModel dial({110, 200, 110, 200});     // the handles' placed x positions
//   dial.touchDown(0);                         // handle a1
//   dial.moveOver(0, 420);                     // a step right: ring 1 shows frame 2
//   if (dial.solved(MyVar::round_seen)) ...
#pragma once

#include <array>

namespace game {

class DialModel {
public:
    static constexpr int kRing1Frames = 63;
    static constexpr int kRing2Frames = 72;
    static constexpr double kStep = 3;       ///< pixels a handle moves per step
    static constexpr double kLeftmost = 90;  ///< a back handle steps only while its x is at least this
    static constexpr double kRightmost = 290;  ///< a forward handle steps only while its x is at most this

    /// Handles 0..3 are a1 (ring 1 forward), a2 (ring 1 back), a3 (ring 2 forward), a4 (ring 2 back).
    explicit DialModel(std::array<double, 4> handleXs);

    /// A touch-down on a handle; ignored while a touch is active. From now on the handle listens.
    void touchDown(int handle);
    /// A release anywhere.
    void release() { down_ = false; }
    /// A pointer move over a handle at screen x `pointerX`: at most one step. True when something moved.
    bool moveOver(int handle, double pointerX);
    /// Both rings on the clue's positions, and the clue seen.
    bool solved(bool clueSeen) const;

    int ring1() const { return rings_[0]; }
    int ring2() const { return rings_[1]; }
    double handleX(int handle) const { return xs_[handle]; }
    bool listening(int handle) const { return listening_[handle]; }
    bool touchActive() const { return down_; }
    int drivenHandle() const { return driven_; }

private:
    bool stepRight(int handle);
    bool stepLeft(int handle);
    std::array<double, 4> xs_;
    std::array<int, 2> rings_{1, 1};
    std::array<bool, 4> listening_{};
    bool down_ = false;
    int driven_ = -1;
    double prevX_ = 0, curX_ = 0;
};

}  // namespace game
