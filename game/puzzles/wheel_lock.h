// The digit-wheel locks (the cups lock, the five-wheel lock and the two clip
// classes of the wheels lock; wheel_lock_model.h holds their rules). A lock is
// closed on frame 1; a tap on its face `w2` shows the wheels `d1`..`dN`; each
// tap steps a wheel; the right frames with the clues seen open it under the
// input lock, and its "s1" frame offers the objects it held.
//
//   const WheelLockRule& cups = *wheelLockRule("Symbol132_692");
//   registry.addFactory(cups.clipClass, [&cups] { return std::make_shared<WheelLock>(cups); },
//                       expectations(wheelLockRow(cups)));
#pragma once

#include "game/objects/scene_object.h"
#include "game/puzzles/wheel_lock_model.h"
#include "runtime/movie_clip.h"

namespace game {

/// A lock follows the scene objects' rules on its closed, opening and opened frames; the wheels are its own.
class WheelLock : public SceneObject {
public:
    explicit WheelLock(const WheelLockRule& rule);

    /// Gives every wheel its click handler.
    void DiscountFun();
    /// Steps the tapped wheel, then tests the combination.
    void FunCall(rt::MovieClip& wheel);
    /// The solution test and, when it passes, the opening.
    void DiscountFunDone();

private:
    rt::MovieClip* wheel(int i) const;

    const WheelLockRule& rule_;
};

/// The scene-object row of a lock: closed 1 (`w2` shows the wheels), wheels 2, opening, opened "s1" with its takes.
const MemberRow& wheelLockRow(const WheelLockRule& rule);

}  // namespace game
