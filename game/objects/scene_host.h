// What the clips inside the rooms (scene objects and puzzles) ask of the game
// around them: taking and using objects, the input lock, closing the open
// close-up and changing the scene. The main timeline implements it; a test can
// put any clip implementing it at the root of a stage and drive a member
// without the shell.
//
//   SceneHost& host = sceneHost(*this);            // from any clip on stage
//   if (host.isSelected(object::Bottle)) { MyVar::bottle_hitted = true; host.coomonremo(); play(); }
//   host.DisabledFunc();                           // first frame of an animation
//   host.subtakeInv(object::Water);                // the water flies into the strip
//   closeCloseUp(*this);                           // the view controller's endFun
#pragma once

#include <string>

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace game {

class SceneHost {
public:
    virtual ~SceneHost() = default;

    // Taking.
    /// Takes object n with the fly-in; input is locked until it ends.
    virtual void subtakeInv(int n) = 0;
    /// The pulse of one more piece of counted object n (coins or cards) already held; the caller has counted it.
    virtual void subtakeInv1(int n) = 0;
    /// Refreshes the count shown on the slot of counted object n (coins, cards, glass).
    virtual void showCount(int n) = 0;

    // Using.
    /// Object n is selected: its icon `pannals.content.md<n>` shows frame 2.
    virtual bool isSelected(int n) const = 0;
    /// Uses up the selected object: it leaves the strip and nothing stays selected.
    virtual void coomonremo() = 0;
    /// Deselects every slot.
    virtual void prev() = 0;
    /// Removes object n from the strip whether or not it is selected: a target that uses up a fixed object.
    virtual void removeObject(int n) = 0;
    /// The icon `pannals.content.md<n>`, or null.
    virtual rt::MovieClip* icon(int n) const = 0;

    // Input lock: one switch for the whole game screen; the last call wins.
    virtual void DisabledFunc() = 0;
    virtual void EnabledFunc() = 0;
    /// Whether the input lock is on now.
    virtual bool inputLocked() const = 0;
    /// Whether a cover lies over the game now and keeps its touches (the ad break's).
    virtual bool gameCovered() const = 0;

    // Scenes.
    /// Sends the main timeline to a view label ("f4", "f6") and stops there.
    virtual void goToView(const std::string& label) = 0;
    /// The end of play: timers stopped, the game marked over, the strip and buttons switched off.
    virtual void allremovedfuns() = 0;
    /// Shows the end screen "finalpages".
    virtual void showEndScreen() = 0;
    /// Plays a registered sound once ("button", "object").
    virtual void playSound(const std::string& name) = 0;
};

/// The host at the root of the stage that `obj` is on; throws std::logic_error when off stage or the root is no host.
SceneHost& sceneHost(const rt::DisplayObject& obj);

/// Closes the close-up that `obj` stands in: the endFun of the nearest view controller above it.
void closeCloseUp(const rt::DisplayObject& obj);

/// The Down arrow of the container whose close-up `obj` stands in (`Down_btn` or `dd_btn`), or null.
rt::MovieClip* closeUpArrow(const rt::DisplayObject& obj);

}  // namespace game
