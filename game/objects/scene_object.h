// The scene objects: every clip of the rooms that keeps no memory of its own
// and follows one small set of rules, built from one row of data.
//
// A row names the clip's rest frames, the flags its rest frames test (most
// advanced first: on a rest frame the clip goes on to the first step whose flag
// holds among those that lie after it), what each rest frame arms, and its
// animations (the first frame locks input, the last unlocks it; the rest frame
// after it tests the flags again). Steps set their flag at the touch, before
// the animation plays, so a clip created again lands on the step's last rest.
//
//   // The tap: click w1, 2-27 plays, use the bottle on w2 at "s1", 29-42 plays, take the water.
//   MemberRow tap{"Symbol84_567", MemberKind::CloseUp,
//       {{&MyVar::bottle_hitted, stopAt(43)}, {&MyVar::tap_clicked, stopAt(28)}},
//       {rest(1, {click("w1", &MyVar::tap_clicked, playFrom(2))}),
//        rest({28, "s1"}, {use("w2", object::Bottle, &MyVar::bottle_hitted, playFrom(29))}),
//        rest(43, {take("sk", object::Water, &MyVar::water_taken)})},
//       {animation(2, 27), animation({29, "s2"}, 42)}};
//   registerMember(registry, tap);   // a static row: the clips keep a reference to it
//
//   // A control offered only in some states, with a hook run at the touch:
//   click("w1", &MyVar::project_clicked, playFrom(3)).offeredWhile(when(MyVar::roll_opened)).alsoRuns(pullDownScreen)
//
// A puzzle that follows the same rules can be a row of its own, or a subclass
// that adds its own frame scripts after the row's (a script set later wins).
// The few irregular members hang small named hooks on a rest, a step or an
// animation (see member_hooks.h).
#pragma once

#include <string>
#include <vector>

#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"

namespace game {

class SceneObject;
class SceneHost;

/// A frame of a member's timeline: its number, and the label the art gives it, if any.
struct FrameMark {
    FrameMark(int n) : number(n) {}  // implicit: a bare number is the common case
    FrameMark(int n, const char* l) : number(n), label(l) {}
    int number;
    const char* label = nullptr;
};

/// Extra behaviour of an irregular member, run with the member clip.
using Hook = void (*)(SceneObject&);

/// A test of one MyVar flag; a null flag always holds.
struct FlagTest {
    bool* flag = nullptr;
    bool value = true;
    bool holds() const { return !flag || *flag == value; }
};
inline FlagTest when(bool& flag) { return {&flag, true}; }
inline FlagTest unless(bool& flag) { return {&flag, false}; }

/// Where a step or a state leads.
struct Next {
    enum class Kind {
        None,   ///< nowhere: the clip stays as it is
        Stop,   ///< go to `frame` and stop there (a rest frame)
        Play,   ///< play on from `frame` (the first frame of an animation)
        Again,  ///< the same rest frame arms anew (a control that opens another in place)
        View,   ///< TopCount := 0, then the main timeline goes to the view `view`
    };
    Kind kind = Kind::None;
    int frame = 0;
    const char* view = nullptr;
    /// The frame of this clip it leads to, or 0 when it leads to none.
    int targetFrame() const { return kind == Kind::Stop || kind == Kind::Play ? frame : 0; }
};
inline Next stopAt(int frame) { return {Next::Kind::Stop, frame}; }
inline Next playFrom(int frame) { return {Next::Kind::Play, frame}; }
inline Next again() { return {Next::Kind::Again}; }
inline Next leaveTo(const char* view) { return {Next::Kind::View, 0, view}; }

/// One line of a rest frame's state test: once `flag` holds, the clip moves on to `go`.
struct Progress {
    bool* flag;
    Next go;
};

enum class ControlKind {
    Click,        ///< a click: detached, flag set, on to `next`
    Use,          ///< a click while `object` is selected: flag set, the object used up, on to `next`
    CountedUse,   ///< a click while `object` is selected and at least `pieces` are held, once
    Take,         ///< a touch-down: flag set, hidden, `removes` leaves the strip, `object` is taken
    CountedTake,  ///< the same for one piece of a counted object (coins, cards)
};

/// A control a rest frame arms: a placed child found by its instance name.
struct Control {
    ControlKind kind;
    const char* target;
    int object = 0;
    bool* flag = nullptr;  ///< set at the touch; for a take, the taken flag that also hides it
    Next next = {};
    int pieces = 1;            ///< CountedUse: pieces spent
    int removes = 0;           ///< Take: the inspected object removed before the take
    bool keepsObject = false;  ///< Use: the object stays held and selected (the screws)
    FlagTest offered = {};     ///< armed only while this holds
    Hook onTouch = nullptr;    ///< run at the touch, after the flag is set and before `next`

    /// The handler's name: `w1_clk` for clicks, `w2_fun1` for uses, `sk_fun_2` for takes.
    std::string handlerName() const;
    bool isTake() const { return kind == ControlKind::Take || kind == ControlKind::CountedTake; }

    Control offeredWhile(FlagTest t) const { Control c = *this; c.offered = t; return c; }
    Control alsoRuns(Hook h) const { Control c = *this; c.onTouch = h; return c; }
    Control keepingObject() const { Control c = *this; c.keepsObject = true; return c; }
};

Control click(const char* target, bool* flag = nullptr, Next next = {});
Control use(const char* target, int object, bool* flag, Next next = {});
/// `pieces` of counted object `object` (coins, cards, glasses), once: `flag` is this target's own.
Control countedUse(const char* target, int object, int pieces, bool* flag, Next next = {});
Control take(const char* target, int object, bool* flag, Next next = {});
/// Takes `object` after removing the inspected object `removes` (the inspection close-ups).
Control takeRemoving(const char* target, int object, bool* flag, int removes);
Control countedTake(const char* target, int object, bool* flag, Next next = {});

/// What a frame does with the Down arrow of the container the clip stands in.
enum class Arrow { Keep, Show, Hide };

/// A picture of a takeable thing shown in a view: hidden once its flag holds.
struct TakenPicture {
    const char* name;
    bool* taken;
};

struct Rest {
    FrameMark at;
    std::vector<Control> controls = {};
    std::vector<TakenPicture> hides = {};
    bool* seen = nullptr;  ///< the clue flag that this frame shows
    Arrow arrow = Arrow::Keep;
    Hook enter = nullptr;  ///< run last, once the frame has armed its controls

    Rest showing(bool& clue) const { Rest r = *this; r.seen = &clue; return r; }
    Rest hiding(std::vector<TakenPicture> pictures) const { Rest r = *this; r.hides = std::move(pictures); return r; }
    Rest arrowTo(Arrow a) const { Rest r = *this; r.arrow = a; return r; }
    Rest entering(Hook h) const { Rest r = *this; r.enter = h; return r; }
};
Rest rest(FrameMark at, std::vector<Control> controls = {});

struct Animation {
    FrameMark first;
    int last;
    bool* sets = nullptr;  ///< a flag set on the first frame (animations that start by themselves)
    Arrow arrow = Arrow::Keep;
    Hook end = nullptr;      ///< run on the last frame after the unlock
    Hook release = nullptr;  ///< replaces the unlock of the last frame

    Animation setting(bool& flag) const { Animation a = *this; a.sets = &flag; return a; }
    Animation arrowTo(Arrow arrowTo) const { Animation a = *this; a.arrow = arrowTo; return a; }
    Animation endingWith(Hook h) const { Animation a = *this; a.end = h; return a; }
    Animation releasedBy(Hook h) const { Animation a = *this; a.release = h; return a; }
};
Animation animation(FrameMark first, int last);

enum class MemberKind {
    CloseUp,       ///< the content of a close-up or of an inspection panel frame
    Hotspot,       ///< a view controller's hotspot: frame 2 is its close-up, which tests no flags
    StatePicture,  ///< no input; frame 1 picks the frame that matches the flags
};

struct MemberRow {
    const char* className;
    MemberKind kind;
    std::vector<Progress> progress;  ///< the state column: most advanced step first
    std::vector<Rest> rests;
    std::vector<Animation> animations = {};
    std::vector<std::string> otherChildren = {};  ///< further children the hooks look up
};

/// A member clip: its frame scripts come from its row.
class SceneObject : public rt::MovieClip {
public:
    explicit SceneObject(const MemberRow& row);
    const MemberRow& row() const { return row_; }
    SceneHost& host() const;

    /// The rest frame's script: stop, move on by the flags, or show the frame and arm its controls.
    void arrive(const Rest& at);
    /// Arms one control on this clip's child of that name; returns false when the art lacks it.
    bool arm(const Control& control);
    /// What a touch on an armed control does.
    void operate(const Control& control);
    void follow(const Next& next);
    /// The rest frame shown now, or null during an animation.
    const Rest* restShown() const;
    /// The animation whose frames hold the frame shown, or null.
    const Animation* animationShown() const;

private:
    /// Has the frames the rest's armed controls lead to rasterised ahead.
    void expectWhereControlsLead(const Rest& at);
    /// Has the frames the row's flags lead to rasterised ahead.
    void expectWhereProgressLeads();
    /// Expects the frames `leads` go to, each with the last frame of an animation starting there.
    void expectLeadingTo(const std::vector<Next>& leads);
    void startAnimation(const Animation& a);
    void endAnimation(const Animation& a);
    void setArrow(Arrow arrow);
    void takeObject(const Control& control, rt::DisplayObject& target);
    bool spendPieces(const Control& control);

    const MemberRow& row_;
};

/// What the code of a member expects of its art, derived from its row: every control on the
/// frame that arms it, every label on its frame, and enough frames.
rt::ArtExpectation expectations(const MemberRow& row);

/// Registers one member row under its class name.
void registerMember(rt::ClipRegistry& registry, const MemberRow& row);

}  // namespace game
