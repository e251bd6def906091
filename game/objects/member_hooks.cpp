/*
 * Runs the extra steps that rows in members.cpp hang on takes, clicks, rests and animation ends.
 * Several reach a parent, child clip or slot picture through the member and skip the step when it
 * is absent. The pan's two hooks share state: panTakeStarted sets a flag and a per-frame watch,
 * and panRelease clears both.
 */
#include "game/objects/member_hooks.h"

#include "game/objects/scene_host.h"
#include "game/objects/scene_object.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "game/views/view_controller.h"

namespace game {

namespace {

// Must match the exit door's row: frames 3 to 44 play, then rest 45 runs endGame.
constexpr int kEndSequence = 3;
constexpr int kScreenPulled = 3;

void showScrewIcon(SceneObject& screw, bool shown) {
    if (rt::MovieClip* icon = screw.host().icon(object::Screw)) icon->setVisible(shown);
}

// Null when the parent is no MemberHolder; the screw hooks then tell nobody.
MemberHolder* holderOf(SceneObject& member) { return dynamic_cast<MemberHolder*>(member.parent()); }

/// Set on the pan while the bowl it gave is still flying into the strip.
struct PanFlyIn {
    bool flying = false;
};

constexpr const char* kPanWatch = "panFlyInWatch";

}  // namespace

void closeTheCloseUp(SceneObject& member) { closeCloseUp(member); }

void openExitDoor(SceneObject& reader) {
    if (auto* door = dynamic_cast<SceneObject*>(reader.parent())) door->gotoAndPlay(kEndSequence);
}

void endGame(SceneObject& door) {
    SceneHost& host = door.host();
    host.allremovedfuns();
    host.showEndScreen();
}

void pullDownScreen(SceneObject& projector) {
    ViewController* view = controllerOf(projector);
    if (auto* screen = view ? view->childAs<rt::MovieClip>("kk") : nullptr) screen->gotoAndStop(kScreenPulled);
}

void lightTubeIcon(SceneObject& tube) {
    rt::MovieClip* icon = tube.host().icon(object::Tube);
    if (auto* bulb = icon ? icon->childAs<rt::MovieClip>("kk") : nullptr) bulb->gotoAndStop(2);
}

void cardMachineSwitch(SceneObject& machine) {
    // Rest 3 is also entered before `ww` is clicked, and the button must still work then.
    if (!MyVar::machine_clicked) return;
    if (auto* ww = machine.childAs<rt::MovieClip>("ww")) {
        ww->gotoAndStop(2);
        ww->setButtonMode(false);
    }
}

void screwTurning(SceneObject& screw) {
    showScrewIcon(screw, false);
    if (MemberHolder* holder = holderOf(screw)) holder->memberTouched(screw);
}

void screwOut(SceneObject& screw) {
    if (!MyVar::all_screw_hitted) showScrewIcon(screw, true);  // the fourth screw's tap used the screw up
    if (MemberHolder* holder = holderOf(screw)) holder->memberAnimationEnded(screw);
}

void panTakeStarted(SceneObject& pan) {
    pan.values<PanFlyIn>().flying = true;
    // The weak handle keeps this handler, stored on the pan, from keeping the pan alive.
    pan.on(rt::EventType::EnterFrame, kPanWatch, [self = pan.weak()](const rt::Event&) {
        auto alive = self.lock();
        if (!alive) return;
        auto& watched = static_cast<SceneObject&>(*alive);
        if (watched.host().inputLocked()) return;
        // The fly-in has ended and let input on while the pan still plays: the pan holds it.
        watched.values<PanFlyIn>().flying = false;
        watched.off(rt::EventType::EnterFrame, kPanWatch);
        // Locks input again for the rest of the pan's animation; panRelease undoes it.
        if (watched.animationShown()) watched.host().DisabledFunc();
    });
}

void panRelease(SceneObject& pan) {
    pan.off(rt::EventType::EnterFrame, kPanWatch);
    // The flag alone can be stale: if the fly-in unlocked input after the watch last ran,
    // inputLocked() is already false.
    bool flying = pan.values<PanFlyIn>().flying && pan.host().inputLocked();
    pan.values<PanFlyIn>().flying = false;
    if (!flying) pan.host().EnabledFunc();  // else the fly-in's end lets input on
}

}  // namespace game
