// The screw board `Symbol22_542`: four screws come out one by one (each screw
// clip on frame 2 calls checks() at the end of its animation), then the
// cover comes off, the board (object 4) goes in and the pendrive (object 5)
// after it. It is a scene object: its row gives the rest frames and steps.
//
//   if (auto* board = dynamic_cast<ScrewBoard*>(screw.parent())) board->checks();
#pragma once

#include "game/objects/scene_object.h"

namespace game {

class ScrewBoard : public SceneObject {
public:
    ScrewBoard();
    /// Once all four screws are out: `all_screw_hitted`, the screw leaves the strip, the cover comes off.
    void checks();

    static const MemberRow& row();
};

}  // namespace game
