// The screw board `Symbol22_542`: four screws come out one by one (each screw
// clip on frame 2 calls checks() at the end of its animation), then the
// cover comes off, the board (object 4) goes in and the pendrive (object 5)
// after it. Every rest frame picks its state from the flags.
//
//   if (auto* board = dynamic_cast<ScrewBoard*>(screw.parent())) board->checks();
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class ScrewBoard : public rt::MovieClip {
public:
    ScrewBoard();
    /// Once all four screws are out: `all_screw_hitted`, the screw leaves the strip, the cover comes off.
    void checks();

private:
    void closedFrame();
    void screwsFrame();
    void waitForBoard();
    void waitForPendrive();
};

}  // namespace game
