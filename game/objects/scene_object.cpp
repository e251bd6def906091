/*
 * Drives a scene clip from its row of data. The constructor turns the row's rests and animations
 * into frame scripts. A rest's script either moves on by the flags or arms the controls; a touch
 * then sets the control's flag, spends or takes an object and follows its next step, often into an
 * animation that locks input while it plays. Scripts and handlers keep references into the row, so
 * it must outlive the clips and stay unchanged.
 */
#include "game/objects/scene_object.h"

#include <algorithm>
#include <iostream>

#include "game/button.h"
#include "game/inventory/inventory.h"
#include "game/objects/scene_host.h"
#include "game/state/my_var.h"

namespace game {

namespace {

// A hotspot's close-up frame. The flag test in arrive is skipped there, and expectations demands
// the frame even from a row that lists no rest on it.
constexpr int kCloseUpFrame = 2;

// The off calls in operate and takeObject name these same event types, so a change here must be
// made there too.
rt::EventType eventOf(const Control& c) { return c.isTake() ? rt::EventType::TouchDown : rt::EventType::Click; }

}  // namespace

std::string Control::handlerName() const {
    switch (kind) {
        case ControlKind::Click: return std::string(target) + "_clk";
        case ControlKind::Use:
        case ControlKind::CountedUse: return std::string(target) + "_fun1";
        case ControlKind::Take:
        case ControlKind::CountedTake: return std::string(target) + "_fun_2";
    }
    return target;
}

Control click(const char* target, bool* flag, Next next) { return {ControlKind::Click, target, 0, flag, next}; }

Control use(const char* target, int object, bool* flag, Next next) {
    return {ControlKind::Use, target, object, flag, next};
}

Control countedUse(const char* target, int object, int pieces, bool* flag, Next next) {
    Control c{ControlKind::CountedUse, target, object, flag, next};
    c.pieces = pieces;
    return c;
}

Control take(const char* target, int object, bool* flag, Next next) {
    return {ControlKind::Take, target, object, flag, next};
}

Control takeRemoving(const char* target, int object, bool* flag, int removes) {
    Control c{ControlKind::Take, target, object, flag};
    c.removes = removes;
    return c;
}

Control countedTake(const char* target, int object, bool* flag, Next next) {
    return {ControlKind::CountedTake, target, object, flag, next};
}

Rest rest(FrameMark at, std::vector<Control> controls) { return {at, std::move(controls)}; }

Animation animation(FrameMark first, int last) { return {first, last}; }

SceneObject::SceneObject(const MemberRow& row) : row_(row) {
    // What is done inside a hotspot's close-up moves the hotspot on (the exit door opens once the card is
    // in), so the close-up expects the frames its flags lead to.
    if (row_.kind == MemberKind::Hotspot)
        setFrameScript(kCloseUpFrame, [this] {
            stop();
            expectWhereProgressLeads();
        });
    // Set after the hotspot's script, so a row that lists its own rest on frame 2 replaces it, as
    // a script set later wins.
    for (const Rest& r : row_.rests) setFrameScript(r.at.number, [this, &r] { arrive(r); });
    for (const Animation& a : row_.animations) {
        // A one-frame animation needs both halves in one script: with two scripts on the same
        // frame the later would win and the start would never run.
        if (a.first.number == a.last) {
            setFrameScript(a.last, [this, &a] {
                startAnimation(a);
                endAnimation(a);
            });
            continue;
        }
        setFrameScript(a.first.number, [this, &a] { startAnimation(a); });
        setFrameScript(a.last, [this, &a] { endAnimation(a); });
    }
}

SceneHost& SceneObject::host() const { return sceneHost(*this); }

void SceneObject::arrive(const Rest& at) {
    stop();
    // Without this exception a hotspot whose flag already holds would jump past its close-up as
    // soon as it opened.
    bool testsFlags = !(row_.kind == MemberKind::Hotspot && at.at.number == kCloseUpFrame);
    // The first match wins, so the order in the row matters. In the tap example, arriving on 1
    // with both flags set goes to 43, not 28; on 43 no step lies further on, so the clip stays and
    // arms its controls.
    if (testsFlags)
        for (const Progress& p : row_.progress)
            if (p.go.targetFrame() > at.at.number && *p.flag) return follow(p.go);
    // Reached only when the frame is really shown, so moving on to a later step marks no clue as
    // seen.
    if (at.seen) *at.seen = true;
    setArrow(at.arrow);
    for (const TakenPicture& picture : at.hides)
        if (rt::DisplayObject* shown = child(picture.name)) shown->setVisible(!*picture.taken);
    for (const Control& c : at.controls)
        if (c.offered.holds()) arm(c);
    expectWhereControlsLead(at);
    if (at.enter) at.enter(*this);
}

void SceneObject::expectWhereControlsLead(const Rest& at) {
    std::vector<Next> leads;
    for (const Control& c : at.controls)
        if (c.offered.holds()) leads.push_back(c.next);
    expectLeadingTo(leads);
}

void SceneObject::expectWhereProgressLeads() {
    std::vector<Next> leads;
    for (const Progress& p : row_.progress) leads.push_back(p.go);
    expectLeadingTo(leads);
}

// Gathers each frame once. A step that plays from 2, where the animation 2 to 27 starts, expects 2
// and 27; a step that leads to no frame of this clip gives 0 and is skipped.
void SceneObject::expectLeadingTo(const std::vector<Next>& leads) {
    std::vector<int> frames;
    auto add = [&frames](int frame) {
        if (std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
    };
    for (const Next& next : leads) {
        int frame = next.targetFrame();
        if (!frame) continue;
        add(frame);
        for (const Animation& a : row_.animations)
            if (a.first.number == frame) add(a.last);
    }
    if (!frames.empty()) expectFrames(frames);
}

// The control must be the row's own element, not a copy, because operate recognises it by address.
// The result is also true for an object already taken, which is hidden instead of armed.
bool SceneObject::arm(const Control& control) {
    rt::DisplayObject* target = child(control.target);
    if (!target) {
        std::cerr << className() << " \"" << name() << "\" frame " << currentFrame() << ": no control \""
                  << control.target << "\" to arm\n";
        return false;
    }
    target->setTabEnabled(false);
    if (control.isTake() && control.flag && *control.flag) {
        target->setVisible(false);
        target->setButtonMode(false);
        return true;
    }
    makeButton(*target);
    // The weak pointer keeps the handler from prolonging the clip's life.
    target->on(eventOf(control), control.handlerName(), [self = weak(), &control](const rt::Event&) {
        if (auto alive = self.lock()) static_cast<SceneObject&>(*alive).operate(control);
    });
    return true;
}

void SceneObject::operate(const Control& control) {
    // A target that the art keeps placed past its rest frame answers only on that frame.
    const Rest* shown = restShown();
    bool armedHere = shown && std::any_of(shown->controls.begin(), shown->controls.end(),
                                          [&](const Control& c) { return &c == &control; });
    rt::DisplayObject* target = child(control.target);
    if (!armedHere || !target) return;
    SceneHost& h = host();
    switch (control.kind) {
        case ControlKind::Click:
            target->off(rt::EventType::Click, control.handlerName());
            if (control.flag) *control.flag = true;
            break;
        case ControlKind::Use:
            // Without the right object selected the handler stays attached, so the player can
            // select it and try again.
            if (!h.isSelected(control.object)) return;
            target->off(rt::EventType::Click, control.handlerName());
            if (control.flag) *control.flag = true;
            if (!control.keepsObject) h.coomonremo();
            break;
        case ControlKind::CountedUse:
            if (!spendPieces(control)) return;
            target->off(rt::EventType::Click, control.handlerName());
            break;
        case ControlKind::Take:
        case ControlKind::CountedTake: takeObject(control, *target); break;
    }
    if (control.onTouch) control.onTouch(*this);
    follow(control.next);
}

void SceneObject::takeObject(const Control& control, rt::DisplayObject& target) {
    SceneHost& h = host();
    if (control.flag) *control.flag = true;
    target.setVisible(false);
    target.off(rt::EventType::TouchDown, control.handlerName());
    if (control.kind == ControlKind::Take) {
        if (control.removes) h.removeObject(control.removes);
        h.subtakeInv(control.object);
        return;
    }
    // A counted object: the first piece flies in as a new object, a further one only pulses; either counts
    // at the tap, with its flag, so that a save during the animation holds it.
    int* count = countOf(control.object);
    // Read before the count goes up: with 0 held the piece flies in and the count becomes 1, with
    // 2 held it becomes 3 and the slot only pulses.
    bool first = !count || *count <= 0;
    if (count) ++*count;
    h.showCount(control.object);
    if (first) h.subtakeInv(control.object);
    else h.subtakeInv1(control.object);
}

// Changes nothing when it returns false. With 3 held and a price of 2, one piece stays and the
// slot shows the new count; with exactly 2 held the object leaves the strip.
bool SceneObject::spendPieces(const Control& control) {
    SceneHost& h = host();
    int* count = countOf(control.object);
    bool spentHere = control.flag && *control.flag;
    if (!count || !h.isSelected(control.object) || *count < control.pieces || spentHere) return false;
    if (control.flag) *control.flag = true;
    *count -= control.pieces;
    // Frame 2 of the icon means selected, so frame 1 clears it. Calling coomonremo instead would
    // take the object away even when pieces remain.
    if (rt::MovieClip* held = h.icon(control.object)) held->gotoAndStop(1);
    h.prev();
    if (*count >= 1) h.showCount(control.object);
    else h.removeObject(control.object);
    return true;
}

void SceneObject::follow(const Next& next) {
    if (next.targetFrame() > totalFrames()) {
        // Art that lacks the frame: the clip stays where it is rather than show a wrong one.
        std::cerr << className() << " \"" << name() << "\": frame " << next.frame << " is beyond its "
                  << totalFrames() << " frames\n";
        return;
    }
    switch (next.kind) {
        case Next::Kind::None: break;
        case Next::Kind::Stop: gotoAndStop(next.frame); break;
        case Next::Kind::Play: gotoAndPlay(next.frame); break;
        // The whole of arrive runs, so the flags are tested again before the controls are armed;
        // during an animation nothing happens.
        case Next::Kind::Again:
            if (const Rest* r = restShown()) arrive(*r);
            break;
        case Next::Kind::View:
            MyVar::TopCount = 0;
            host().goToView(next.view);
            break;
    }
}

const Rest* SceneObject::restShown() const {
    for (const Rest& r : row_.rests)
        if (r.at.number == currentFrame()) return &r;
    return nullptr;
}

const Animation* SceneObject::animationShown() const {
    for (const Animation& a : row_.animations)
        if (a.first.number <= currentFrame() && currentFrame() <= a.last) return &a;
    return nullptr;
}

void SceneObject::startAnimation(const Animation& a) {
    host().DisabledFunc();
    if (a.sets) *a.sets = true;
    setArrow(a.arrow);
}

// Nothing here stops the clip, which plays on to the next frame and its script. A release hook
// takes over the duty to unlock; if nothing else does it, input stays locked.
void SceneObject::endAnimation(const Animation& a) {
    if (a.release) a.release(*this);
    else host().EnabledFunc();
    if (a.end) a.end(*this);
}

void SceneObject::setArrow(Arrow arrow) {
    if (arrow == Arrow::Keep) return;
    if (rt::MovieClip* down = closeUpArrow(*this)) down->setVisible(arrow == Arrow::Show);
}

// The least frame count is the highest frame named by rests, animations and progress, 43 for the
// tap example. Frames named only by a control's next step are not counted, so the length check in
// follow still matters for them.
rt::ArtExpectation expectations(const MemberRow& row) {
    rt::ArtExpectation e;
    e.children = row.otherChildren;
    int last = row.kind == MemberKind::Hotspot ? kCloseUpFrame : 1;
    auto mark = [&](const FrameMark& f) {
        last = std::max(last, f.number);
        if (f.label) e.labelsOnFrames.push_back({f.label, f.number});
    };
    for (const Rest& r : row.rests) {
        mark(r.at);
        for (const Control& c : r.controls) e.childrenOnFrames.push_back({c.target, r.at.number});
        for (const TakenPicture& p : r.hides) e.childrenOnFrames.push_back({p.name, r.at.number});
    }
    for (const Animation& a : row.animations) {
        mark(a.first);
        last = std::max(last, a.last);
    }
    for (const Progress& p : row.progress) last = std::max(last, p.go.targetFrame());
    e.minFrames = last;
    return e;
}

// The factory refers to the row too, so it must live as long as the registry can build clips from
// it.
void registerMember(rt::ClipRegistry& registry, const MemberRow& row) {
    registry.addFactory(row.className, [&row] { return std::make_shared<SceneObject>(row); }, expectations(row));
}

}  // namespace game
