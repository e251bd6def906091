// The screw board `Symbol22_542`: four screws come out one by one, then the
// cover comes off, the board goes in and the pendrive after it.
// It is a scene object: its row gives the rest frames and steps.
// The screws tell it of their steps (MemberHolder): the fourth screw's tap
// records the board done at once (checks()), so that a save while that screw
// turns holds it; the cover comes off when the screw is out (takeCoverOff()),
// and a closed board shown with all four screws out completes the record and
// takes its cover off itself.
//
//   screwTurning(screw);    // a screw's hook: the board holding it runs checks()
#pragma once

#include "game/objects/member_hooks.h"
#include "game/objects/scene_object.h"

namespace game {

class ScrewBoard : public SceneObject, public MemberHolder {
public:
    ScrewBoard();
    /// A screw's use: checks().
    void memberTouched(SceneObject& screw) override;
    /// A screw is out: takeCoverOff().
    void memberAnimationEnded(SceneObject& screw) override;
    /// Once all four screws are out: `all_screw_hitted` and the screw leaves the strip; true when this call did it.
    bool checks();
    /// The cover comes off once all four screws are out, unless it is off already.
    void takeCoverOff();

    static const MemberRow& row();
};

}  // namespace game
