// The small named hooks of the irregular members: what a few rows do beyond
// the family's rules. Each is hung on a rest, a control or an animation of its
// member's row in members.cpp.
//
//   rest(3, {click("ww", nullptr, leaveTo("f6"))}),                       // no hook needed
//   animation(2, 26).endingWith(closeTheCloseUp),                          // the key door's lock
//   take("sk", object::Bowl, &MyVar::bowl_taken, playFrom(7)).alsoRuns(panTakeStarted),
#pragma once

namespace game {

class SceneObject;

/// The close-up this member stands in closes (its view controller's endFun).
void closeTheCloseUp(SceneObject& member);
/// The card reader's end: its parent, the exit door, plays on into the end sequence.
void openExitDoor(SceneObject& reader);
/// The exit door's last frame: play ends and the end screen shows.
void endGame(SceneObject& door);
/// The projector's click also pulls the view's screen `kk` down to its frame 3.
void pullDownScreen(SceneObject& projector);
/// The tube's `ww` also lights the bulb `kk` of the tube's slot picture md17.
void lightTubeIcon(SceneObject& tube);
/// The card machine's `ww`, once operated, stays at its frame 2 and is no longer a button.
void cardMachineSwitch(SceneObject& machine);
/// A screw's use hides the screw's slot picture while the screw turns out, and tells the clip holding it.
void screwTurning(SceneObject& screw);
/// A screw is out: its slot picture shows again while the screw is still needed, and the clip holding it is told.
void screwOut(SceneObject& screw);

/// A clip that holds members and follows their steps: the screw board counts its four screws. The members'
/// hooks tell it; what it does then is its own.
class MemberHolder {
public:
    /// A held member's control was touched: its flag is set, its animation about to play.
    virtual void memberTouched(SceneObject& member) = 0;
    /// A held member's animation has reached its last frame.
    virtual void memberAnimationEnded(SceneObject& member) = 0;

protected:
    ~MemberHolder() = default;
};

// The pan's counted lock: its after-take animation and the bowl's fly-in each hold input
// locked, and input comes back only when both have ended, whichever ends last.
/// At the bowl's take: the fly-in holds the lock; watch for its end while the pan plays.
void panTakeStarted(SceneObject& pan);
/// The last frame of the pan's animation: unlock only if the fly-in has ended too.
void panRelease(SceneObject& pan);

}  // namespace game
