// The room views on the real art: the hotspot rules of all twelve
// controllers, opening and closing close-ups and nested close-ups with their
// arrows, close-ups saved open, and the things lying in the views.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "game/views/lying_takes.h"
#include "game/views/view_controller.h"
#include "tests/game/game_harness.h"

using game::MyVar;

namespace {

/// Where a controller stands: its view, and for a nested one the top-level hotspot holding it.
struct Place {
    // Matched by its characters in placeOf, so a row of the rule tables must spell it exactly as
    // it stands here.
    const char* controller;
    const char* view;
    const char* container;  ///< the view container on that frame of the main timeline
    int heldBy = 0;         ///< 0: top-level
};

// The nine top-level controllers come first, one for each view, then the three nested ones. A
// nested row repeats the view and container of the controller holding it and adds the hotspot: the
// row of Symbol102_621 reads as the controller inside m2 of dor5's controller.
constexpr Place kPlaces[] = {
    {"Symbol31_164", "main", "dor1"},    {"Symbol61_387", "f1", "dor2"},     {"Symbol70_423", "f2", "dor3"},
    {"Symbol72_452", "f3", "dor4"},      {"Symbol85_593", "f4", "dor5"},     {"Symbol76_502", "f5", "dor6"},
    {"Symbol90_683", "f6", "dor7"},      {"Symbol74_481", "f7", "dor8"},     {"Symbol83_559", "f8", "dor9"},
    {"Symbol96_598", "f4", "dor5", 1},   {"Symbol102_621", "f4", "dor5", 2}, {"Symbol179_522", "f6", "dor7", 1},
};

// The reference points into the constant table above, so callers may keep it for as long as they
// like. A name missing from the table throws, which fails the test at once instead of letting it
// tap a wrong path.
const Place& placeOf(const std::string& controller) {
    for (const Place& p : kPlaces)
        if (controller == p.controller) return p;
    throw std::invalid_argument(controller);
}

// Builds the path the driver looks objects up by. Symbol85_593 gives "dor5.dor"; Symbol96_598,
// held by hotspot 1 of that same controller, gives "dor5.dor.m1.dor".
std::string controllerPath(const Place& p) {
    std::string top = std::string(p.container) + ".dor";
    return p.heldBy ? top + ".m" + std::to_string(p.heldBy) + ".dor" : top;
}

/// The frame of the clip at `path`, or 0 when there is none.
int frameAt(GameHarness& game, const std::string& path) {
    // The cast gives null both for a path that finds nothing and for an object that is no movie
    // clip, so either one reads as 0. A closed close-up reads as 1 and an open one as 2.
    auto* c = dynamic_cast<rt::MovieClip*>(game.find(path));
    return c ? c->currentFrame() : 0;
}

// An absent object answers false too, so a passing EXPECT_FALSE does not show that the object
// exists.
bool isButton(GameHarness& game, const std::string& path) {
    rt::DisplayObject* o = game.find(path);
    return o && o->buttonMode();
}

// Writes through the pointers straight into MyVar's static fields, so the running game sees the
// change without being told.
void setAll(const std::vector<bool*>& flags, bool value) {
    for (bool* f : flags) *f = value;
}

struct ViewsTest : testing::Test {
    // MyVar is static and outlives each test, so its fields are cleared before the new game
    // begins. The harness is a member and is already built when this body runs.
    ViewsTest() {
        MyVar::resetAll();
        game.startNewGame();
    }
    // Runs while the harness still exists, since members are destroyed after the destructor's
    // body; the next test then finds the fields at their defaults.
    ~ViewsTest() override { MyVar::resetAll(); }

    /// Shows `view` afresh, as a scene object that changes the view does, with the given close-ups recorded open.
    void enterView(const std::string& view, int top = 0, int bottom = 0) {
        // Leaves for another view first, so that the wanted one is entered and not merely stayed
        // on. The counters are written only after this detour because a view puts a counter that
        // names none of its hotspots back to 0: a 7 set beforehand could be lost on the way.
        game.ads().gotoAndStop(view == "main" ? "f1" : "main");
        MyVar::TopCount = top;
        MyVar::BotCount = bottom;
        game.ads().gotoAndStop(view);
    }
    /// Shows the controller at `p` browsing: its view, and the close-up holding it for a nested one.
    void show(const Place& p) { enterView(p.view, p.heldBy); }

    // Hotspots are numbered from 1: hotspot 3 of Symbol72_452 is "dor4.dor.m3".
    std::string spotPath(const Place& p, int k) { return controllerPath(p) + ".m" + std::to_string(k); }
    rt::MovieClip* spot(const Place& p, int k) { return game.clip(spotPath(p, k)); }
    // The two levels are counted apart: TopCount names the open close-up of the view, BotCount the
    // one open inside it. Reading the wrong one would make a nested hotspot seem never to open.
    int counter(const Place& p) { return p.heldBy ? MyVar::BotCount : MyVar::TopCount; }
    bool visible(const std::string& path) {
        rt::DisplayObject* o = game.find(path);
        return o && o->visibleOnStage();
    }
    // Armed takes both halves: the clip acts as a button and its own click listener is attached,
    // for hotspot 3 the one named "m3_fun1". Button mode alone would not show that a click does
    // something.
    bool armed(const Place& p, int k) {
        rt::MovieClip* s = spot(p, k);
        return s && s->buttonMode() && s->hasListener(rt::EventType::Click, "m" + std::to_string(k) + "_fun1");
    }
    /// Taps hotspot k and lets the close-up delay pass; true when its close-up opened.
    bool tapOpens(const Place& p, int k) {
        // The reply names the object the touch landed on. Its path must begin with the hotspot's
        // path, so a hit on a child of the hotspot counts while a hit on something lying over it
        // fails. This is checked for closed hotspots too: they must still lie uncovered, even
        // where the caller expects false.
        nlohmann::json reply = game.run("tap " + spotPath(p, k));
        std::string target = reply["target"].is_string() ? reply["target"].get<std::string>() : "";
        EXPECT_EQ(target.rfind(game.driver->pathOf(spot(p, k)), 0), 0u)
            << spotPath(p, k) << " is covered by " << reply["target"];
        // The 20 ms on top put the check clearly past the moment of opening; the exact moment has
        // a test of its own below.
        game.wait(game::kCloseUpDelayMs + 20);
        rt::MovieClip* s = spot(p, k);
        // Frame and counter must agree. An open frame with another number in the counter would be
        // saved, and later reopened, as the wrong close-up.
        return s && s->currentFrame() == 2 && counter(p) == k;
    }

    GameHarness game;
};

/// The hotspot rules: `once` lists the precondition's flags, `until` the closing condition's (empty: always).
struct RuleCase {
    const char* controller;
    int k;
    // The hotspot closes only when all of these hold. The rule test sets all but the last to show
    // that a part of them is not enough.
    std::vector<bool*> until;
    std::vector<bool*> once = {};
    const char* leadsTo = nullptr;  ///< once closed, the view a touch on it goes to (a door left open)
};

// Built once on the first call. The rows hold addresses of MyVar's static fields, which a reset
// clears but does not move, so they stay valid between cases. Some flags close hotspots in two
// controllers, round_solved for instance in Symbol70_423 and Symbol72_452, so each case has to
// start from a reset.
const std::vector<RuleCase>& ruleCases() {
    using M = MyVar;
    static const std::vector<RuleCase> cases = {
        {"Symbol31_164", 1, {&M::Lines_used}},
        {"Symbol31_164", 2, {&M::liquid_taken, &M::key_taken}},
        {"Symbol31_164", 3, {&M::board_hitted}},
        {"Symbol61_387", 1, {&M::screw_taken, &M::board_taken}},
        {"Symbol61_387", 2, {}, {&M::chip_fixed}},
        {"Symbol61_387", 3, {&M::pendrive_taken}},
        {"Symbol70_423", 1, {&M::brush_taken, &M::cable_taken}},
        {"Symbol70_423", 2, {&M::round_solved}},
        {"Symbol70_423", 3, {&M::camera_taken}},
        {"Symbol70_423", 4, {&M::card_taken}},
        {"Symbol72_452", 1, {&M::round_solved}},
        {"Symbol72_452", 2, {&M::slide_taken}},
        {"Symbol72_452", 3, {&M::paper_taken}},
        {"Symbol72_452", 4, {&M::early_used}},
        {"Symbol74_481", 1, {&M::flash_taken, &M::torch_taken}},
        {"Symbol74_481", 2, {&M::cable_hitted}},
        {"Symbol74_481", 3, {&M::early_used}, {&M::roll_opened}},
        {"Symbol76_502", 1, {&M::key_hitted}, {}, "f6"},
        {"Symbol76_502", 2, {&M::cardmachine_taken}},
        {"Symbol76_502", 3, {&M::mail_used}},
        {"Symbol76_502", 4, {&M::diamond_used}},
        {"Symbol76_502", 5, {}},
        {"Symbol76_502", 6, {&M::tube_taken}},
        {"Symbol83_559", 1, {&M::pipe_taken1}},
        {"Symbol83_559", 2, {&M::water_taken}},
        {"Symbol83_559", 3, {&M::blocks_solved}},
        {"Symbol83_559", 4, {&M::pipe_taken2}},
        {"Symbol85_593", 1, {}},
        {"Symbol85_593", 2, {}},
        {"Symbol90_683", 1, {}},
        {"Symbol90_683", 2, {&M::diamond_used}},
        {"Symbol90_683", 3, {&M::battery_taken}},
        {"Symbol90_683", 4, {&M::wheels_used}},
        {"Symbol90_683", 5, {&M::pen_taken, &M::cell_taken}},
        {"Symbol102_621", 1, {&M::coin_taken1}},
        {"Symbol102_621", 2, {&M::plate_taken}},
        {"Symbol102_621", 3, {&M::bowl_taken}},
        {"Symbol102_621", 4, {&M::coin_taken2}},
        {"Symbol102_621", 5, {&M::pipes_used}},
        {"Symbol102_621", 6, {&M::remote_taken}},
        {"Symbol179_522", 1, {&M::chip_fixed}, {&M::system_seen}},
        {"Symbol179_522", 2, {&M::pendrive_hitted}, {&M::system_seen}},
        {"Symbol96_598", 1, {&M::ice_taken}},
        {"Symbol96_598", 2, {&M::scissor_taken}},
        {"Symbol96_598", 3, {&M::juice_taken1, &M::juice_taken2}},
        {"Symbol96_598", 4, {&M::coffee_taken, &M::tea_taken}},
        {"Symbol96_598", 5, {&M::card_taken2}},
    };
    return cases;
}

// Each case sets only the solved flag, opens the close-up and expects the solved frame, whose
// showing must set the clue's flag. Then the served puzzle is marked solved, the view is shown
// again, and the same hotspot must no longer open.
TEST_F(ViewsTest, ASolvedPuzzleWhoseClueServesTheNextReopensShowingItUntilThatOneIsSolved) {
    struct ClueCase {
        const char* controller;
        int k;
        bool* solved;          ///< the puzzle of the close-up
        const char* clip;      ///< the puzzle's clip in the close-up
        const char* shown;     ///< its solved frame, which shows the clue
        bool* seen;            ///< the clue's flag, set when that frame shows
        bool* served;          ///< the puzzle the clue serves; once solved, the hotspot closes
    };
    using M = MyVar;
    // The cases form a chain: mail_used is what the first clue serves and also the solved puzzle
    // of the second case. The reset in the loop keeps the first case from preparing the second.
    const ClueCase cases[] = {
        {"Symbol76_502", 3, &M::num_1323_used, "keys", "s1", &M::mail_seen, &M::mail_used},       // the address
        {"Symbol70_423", 2, &M::mail_used, "mail", "s3", &M::round_seen, &M::round_solved},       // the dial
    };
    for (const ClueCase& c : cases) {
        SCOPED_TRACE(c.controller);
        const Place& p = placeOf(c.controller);
        MyVar::resetAll();
        *c.solved = true;
        show(p);
        ASSERT_TRUE(tapOpens(p, c.k));
        game.settle();
        rt::MovieClip* clip = game.clip(spotPath(p, c.k) + "." + c.clip);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->currentLabel(), c.shown);
        EXPECT_TRUE(*c.seen);
        *c.served = true;
        show(p);
        EXPECT_FALSE(tapOpens(p, c.k));
    }
}

// One top-level and one nested controller are tried, so both counters are covered.
TEST_F(ViewsTest, ASecondHotspotTouchedWhileTheFirstOpensDoesNothing) {
    // Otherwise both close-ups open and the counter, which a save keeps, names the one underneath.
    for (const Place& p : {placeOf("Symbol72_452"), placeOf("Symbol102_621")}) {
        SCOPED_TRACE(p.controller);
        MyVar::resetAll();
        show(p);
        // Both taps come before the wait, so the second falls within the delay the first one
        // started. Hotspot 2 goes first, so a result of 2 cannot come from the last tap simply
        // winning or from taking the lowest number.
        game.run("tap " + spotPath(p, 2));
        game.run("tap " + spotPath(p, 1));
        game.wait(game::kCloseUpDelayMs + 20);
        EXPECT_EQ(counter(p), 2);
        EXPECT_EQ(spot(p, 2)->currentFrame(), 2);
        EXPECT_EQ(spot(p, 1)->currentFrame(), 1);
    }
}

// Takes each rule through its states in order: precondition missing, closing condition partly met,
// armed, closed after arming, closed on entry, and open again. For Symbol74_481's m3 that means no
// opening until roll_opened is set, and none while early_used is set.
TEST_F(ViewsTest, EveryHotspotOpensByItsRule) {
    for (const RuleCase& c : ruleCases()) {
        SCOPED_TRACE(std::string(c.controller) + ".m" + std::to_string(c.k));
        const Place& p = placeOf(c.controller);
        MyVar::resetAll();

        if (!c.once.empty()) {
            // Without its precondition the hotspot is left as the art has it and takes no touch.
            show(p);
            EXPECT_FALSE(isButton(game, spotPath(p, c.k)));
            EXPECT_FALSE(tapOpens(p, c.k));
            setAll(c.once, true);
        }
        // With a single flag, all but the last would be none, which is the plain case tested next.
        // For screw_taken and board_taken only screw_taken is set here, and the hotspot must still
        // be armed.
        if (c.until.size() > 1) {
            // One flag of a closing condition short of all: still opens.
            setAll({c.until.begin(), c.until.end() - 1}, true);
            show(p);
            EXPECT_TRUE(armed(p, c.k));
            setAll(c.until, false);
        }
        show(p);
        EXPECT_TRUE(armed(p, c.k));
        if (!c.until.empty()) {
            // The click tests the closing condition again.
            setAll(c.until, true);
            // The view has not been shown again since the hotspot was armed, so its listener is
            // still there and only the test made at the click can stop it. Showing the view
            // afterwards checks the other guard, that the hotspot is not armed at all.
            EXPECT_FALSE(tapOpens(p, c.k));
            show(p);
            EXPECT_FALSE(armed(p, c.k));
            EXPECT_FALSE(isButton(game, spotPath(p, c.k)));
            // A tap here leaves the view, so the label is checked instead of the clip. The show
            // that ends this block brings the controller's own view back for the last check.
            if (c.leadsTo) {
                game.run("tap " + spotPath(p, c.k));
                EXPECT_EQ(game.label(), c.leadsTo);
            } else {
                EXPECT_FALSE(tapOpens(p, c.k));
            }
            // Clearing the flags and entering again must arm the hotspot once more: whether it is
            // closed follows from the flags at that time, not from its having been closed before.
            setAll(c.until, false);
            show(p);
        }
        EXPECT_TRUE(tapOpens(p, c.k));
        EXPECT_TRUE(MyVar::HitClip);
    }
}

TEST_F(ViewsTest, ACloseUpOpensTenMillisecondsAfterTheClickAndItsDownArrowClosesIt) {
    rt::MovieClip* view = game.clip("dor1.dor");
    rt::MovieClip* lock = game.clip("dor1.dor.m2");
    // Opening lifts the clip above its siblings, and closing must put it back at this index, or it
    // would go on covering neighbours it used to lie under.
    const int placedAt = view->childIndex(lock);
    EXPECT_FALSE(visible("dor1.Down_btn"));
    EXPECT_FALSE(visible("Left_btn"));

    game.tap("dor1.dor.m2");
    // The lift happens at the tap itself, before the delay has passed; the frame and the counter
    // change only afterwards.
    EXPECT_EQ(view->childIndex(lock), view->numChildren() - 1);
    EXPECT_TRUE(lock->values<game::HotspotValues>().select);
    // One millisecond short and then one more pin the opening to the exact end of the delay. Until
    // then the counter is still 0 and the view's arrow still shows.
    game.wait(game::kCloseUpDelayMs - 1);
    EXPECT_EQ(lock->currentFrame(), 1);
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_TRUE(visible("Right_btn"));
    game.wait(1);
    EXPECT_EQ(lock->currentFrame(), 2);
    EXPECT_EQ(MyVar::TopCount, 2);
    EXPECT_TRUE(MyVar::HitClip);
    EXPECT_FALSE(visible("Right_btn"));
    EXPECT_FALSE(visible("Left_btn"));
    EXPECT_TRUE(visible("dor1.Down_btn"));
    // While open, the hotspot has given up its own click, so a touch inside the close-up does not
    // start the opening again.
    EXPECT_FALSE(armed(placeOf("Symbol31_164"), 2));

    game.tap("dor1.Down_btn");
    EXPECT_EQ(lock->currentFrame(), 1);
    EXPECT_EQ(view->childIndex(lock), placedAt);
    EXPECT_FALSE(lock->values<game::HotspotValues>().select);
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_FALSE(MyVar::HitClip);
    EXPECT_FALSE(visible("dor1.Down_btn"));
    EXPECT_TRUE(armed(placeOf("Symbol31_164"), 2));
    // The view "main" has no Left target: its Left arrow stays hidden after a close-up too.
    EXPECT_TRUE(visible("Right_btn"));
    EXPECT_FALSE(visible("Left_btn"));
}

TEST_F(ViewsTest, ANestedCloseUpClosesFirstThenTheCloseUpHoldingIt) {
    enterView("f4");
    // At each level just one of two arrows shows: the container's Down_btn while only the outer
    // close-up is open, and dd_btn inside m1 once a nested one is open as well.
    ASSERT_TRUE(tapOpens(placeOf("Symbol85_593"), 1));
    EXPECT_TRUE(visible("dor5.Down_btn"));
    EXPECT_FALSE(visible("dor5.dor.m1.dd_btn"));

    const Place& kitchen = placeOf("Symbol96_598");
    ASSERT_TRUE(tapOpens(kitchen, 3));
    EXPECT_EQ(MyVar::TopCount, 1);
    EXPECT_TRUE(visible("dor5.dor.m1.dd_btn"));
    EXPECT_FALSE(visible("dor5.Down_btn"));
    EXPECT_FALSE(visible("Left_btn"));

    // Closes the inner level alone: BotCount returns to 0 and TopCount stays 1. HitClip turns
    // false here although the outer close-up is still open, so it cannot be read as "no close-up
    // is open".
    game.tap("dor5.dor.m1.dd_btn");
    EXPECT_EQ(frameAt(game, spotPath(kitchen, 3)), 1);
    EXPECT_EQ(MyVar::BotCount, 0);
    EXPECT_EQ(MyVar::TopCount, 1);
    EXPECT_FALSE(MyVar::HitClip);
    EXPECT_EQ(frameAt(game, "dor5.dor.m1"), 2);
    EXPECT_FALSE(visible("dor5.dor.m1.dd_btn"));
    EXPECT_TRUE(visible("dor5.Down_btn"));
    EXPECT_FALSE(visible("Left_btn"));
    EXPECT_TRUE(armed(kitchen, 3));

    game.tap("dor5.Down_btn");
    EXPECT_EQ(frameAt(game, "dor5.dor.m1"), 1);
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_FALSE(visible("dor5.Down_btn"));
    EXPECT_TRUE(visible("Left_btn"));
    EXPECT_FALSE(visible("Right_btn")) << "no view lies to the right of the upper floor";
}

/// Checks that `view` shows close-up `top` open, and nested close-up `bottom` inside it when not 0.
void expectReopened(ViewsTest& t, const std::string& container, int top, int bottom) {
    // Run both before going home and after continuing, so the two states are held to the same
    // description.
    std::string closeUp = container + ".dor.m" + std::to_string(top);
    EXPECT_EQ(frameAt(t.game, closeUp), 2);
    EXPECT_FALSE(t.visible("Left_btn"));
    EXPECT_FALSE(t.visible("Right_btn"));
    // The container's arrow belongs to the outer close-up and gives way to dd_btn when a nested
    // one is open, so it shows only for a bottom of 0.
    EXPECT_EQ(t.visible(container + ".Down_btn"), bottom == 0);
    if (bottom) {
        EXPECT_EQ(frameAt(t.game, closeUp + ".dor.m" + std::to_string(bottom)), 2);
        EXPECT_TRUE(t.visible(closeUp + ".dd_btn"));
    }
    EXPECT_EQ(MyVar::TopCount, top);
    EXPECT_EQ(MyVar::BotCount, bottom);
    EXPECT_TRUE(MyVar::HitClip);
}

void goHome(GameHarness& game) {
    game.tap("menubtn");
    game.tap("menubg.hm_btn");
    // A failed ASSERT ends only this helper, not the test that called it, and it compiles only
    // because the helper returns void.
    ASSERT_EQ(game.label(), "playpage");
}

TEST_F(ViewsTest, ACloseUpSavedOpenIsOpenAgainAfterHomeAndContinue) {
    struct Case {
        const char* view;
        const char* container;
        int top, bottom;
    };
    for (Case c : {Case{"main", "dor1", 2, 0}, Case{"f4", "dor5", 2, 5}, Case{"f6", "dor7", 1, 2}}) {
        SCOPED_TRACE(c.view);
        // From the second case on, the previous one has ended on the title screen, where there is
        // no view to enter.
        if (game.label() == "playpage") game.startNewGame();
        // Set before the view is entered, because a precondition is looked at when the nested
        // controller arms its hotspots.
        MyVar::system_seen = true;  // the server room's nested hotspots need it
        enterView(c.view);
        std::string controller = std::string(c.container) + ".dor";
        game.tap(controller + ".m" + std::to_string(c.top));
        game.wait(game::kCloseUpDelayMs);
        if (c.bottom) {
            game.tap(controller + ".m" + std::to_string(c.top) + ".dor.m" + std::to_string(c.bottom));
            game.wait(game::kCloseUpDelayMs);
        }
        expectReopened(*this, c.container, c.top, c.bottom);

        goHome(game);
        game.continueGame();
        ASSERT_EQ(game.label(), c.view);
        expectReopened(*this, c.container, c.top, c.bottom);

        // The next launch on the same store continues with the same close-ups open.
        goHome(game);
        // Both harnesses share MyVar's static fields. Without this reset the counters left in
        // memory by the first could pass for values loaded from the store.
        MyVar::resetAll();
        GameHarness next({.dataDir = game.dataDir});
        next.continueGame();
        ASSERT_EQ(next.label(), c.view);
        EXPECT_EQ(frameAt(next, controller + ".m" + std::to_string(c.top)), 2);
        EXPECT_EQ(MyVar::BotCount, c.bottom);
    }
}

// Goes home with TopCount at 1 and then starts over instead of continuing, so a counter left from
// the old game would show as an open close-up.
TEST_F(ViewsTest, ANewGameAfterHomeShowsEveryCloseUpClosed) {
    game.tap("dor1.dor.m1");
    game.wait(game::kCloseUpDelayMs);
    goHome(game);
    game.tap("play_btn");
    game.tap("next_btn");
    ASSERT_EQ(game.label(), "main");
    EXPECT_EQ(frameAt(game, "dor1.dor.m1"), 1);
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_TRUE(visible("Right_btn"));
    EXPECT_FALSE(visible("dor1.Down_btn"));
    EXPECT_TRUE(armed(placeOf("Symbol31_164"), 1));
}

TEST_F(ViewsTest, AHotspotClosedWhileItsCloseUpIsOpenStaysOpenUntilItIsClosed) {
    const Place& main = placeOf("Symbol31_164");
    ASSERT_TRUE(tapOpens(main, 1));
    MyVar::Lines_used = true;  // what the puzzle inside the close-up does when it is solved
    // Time passes with the closing flag already set, and the close-up must stay open: the flag is
    // acted on when the close-up closes, not while it shows.
    game.wait(1000);
    EXPECT_EQ(frameAt(game, "dor1.dor.m1"), 2);
    EXPECT_EQ(MyVar::TopCount, 1);

    // The puzzle's clip inside the close-up closes it through its controller.
    rt::DisplayObject* inside = game.clip("dor1.dor.m1")->childAt(0);
    ASSERT_NE(game::controllerOf(*inside), nullptr);
    // Ends in the same state as a tap on the Down arrow. The closing condition is then tested
    // anew: m1 stays shut because Lines_used is set, while its sibling m2 is armed again.
    game::controllerOf(*inside)->endFun();
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_FALSE(visible("dor1.Down_btn"));
    EXPECT_TRUE(visible("Right_btn"));
    EXPECT_FALSE(isButton(game, "dor1.dor.m1"));
    EXPECT_FALSE(armed(main, 1));
    EXPECT_FALSE(tapOpens(main, 1));
    EXPECT_TRUE(armed(main, 2));
}

TEST_F(ViewsTest, APreconditionThatComesTrueArmsItsHotspotWhenASiblingCloseUpCloses) {
    const Place& meeting = placeOf("Symbol74_481");
    show(meeting);
    EXPECT_FALSE(armed(meeting, 3));
    ASSERT_TRUE(tapOpens(meeting, 2));
    // Nothing shows the view again after this line; closing hotspot 2 alone has to arm hotspot 3.
    MyVar::roll_opened = true;
    game.tap("dor8.Down_btn");
    EXPECT_TRUE(armed(meeting, 3));
    EXPECT_TRUE(tapOpens(meeting, 3));
}

TEST_F(ViewsTest, ACounterNamingNoHotspotShowsTheViewClosed) {
    MyVar::HitClip = true;
    // The rules list hotspots 1 to 3 for this view, so 7 names none. The view must not hide its
    // arrows for a close-up that cannot open, and it clears the counter so that a later save does
    // not carry it on.
    enterView("f1", 7);
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_TRUE(visible("Left_btn"));
    EXPECT_FALSE(visible("dor2.Down_btn"));
    EXPECT_TRUE(armed(placeOf("Symbol61_387"), 1));
}

TEST_F(ViewsTest, TheBottleAndTheCapAreTakenFromTheWashroomAndStayTaken) {
    enterView("f8");
    game.run("tap dor9.dor.sk");
    EXPECT_TRUE(MyVar::bottle_taken);
    EXPECT_FALSE(visible("dor9.dor.sk"));
    game.settle();
    // The flag is set and the bottle hidden at the tap, but the inventory is read only after
    // settling, when the object has arrived there.
    EXPECT_EQ(game.ads().array, std::vector<int>{18});

    enterView("f8");
    EXPECT_FALSE(visible("dor9.dor.sk"));
    EXPECT_TRUE(visible("dor9.dor.sk1"));
    game.tap("dor9.dor.sk1");
    EXPECT_TRUE(MyVar::cap_taken);
    game.settle();
    // The newest object stands first: the cap's 20 comes before the bottle's 18.
    EXPECT_EQ(game.ads().array, (std::vector<int>{20, 18}));

    enterView("f8");
    EXPECT_FALSE(visible("dor9.dor.sk"));
    EXPECT_FALSE(visible("dor9.dor.sk1"));
    EXPECT_FALSE(isButton(game, "dor9.dor.sk1"));
}

TEST_F(ViewsTest, GlassesAreCountedOneByOneAndATakenGlassStaysTaken) {
    enterView("f4");
    game.tap("dor5.dor.pt3");
    EXPECT_TRUE(MyVar::glass_taken3);
    EXPECT_FALSE(visible("dor5.dor.pt3"));
    game.settle();
    game.tap("dor5.dor.pt1");
    EXPECT_TRUE(MyVar::glass_taken1);
    game.settle();
    EXPECT_EQ(MyVar::IconCount2, 2);
    // Two glasses take up one place in the inventory; IconCount2 alone tells how many are held.
    EXPECT_EQ(game.ads().array, std::vector<int>{35});

    enterView("f4");
    for (int k = 1; k <= 4; ++k) {
        std::string glass = "dor5.dor.pt" + std::to_string(k);
        // Glasses 3 and 1 were taken, so only 2 and 4 may show. The taken ones are hidden but
        // still found by path, and they keep their numbers.
        EXPECT_EQ(visible(glass), k == 2 || k == 4) << glass;
        EXPECT_EQ(game.find(glass)->values<game::GlassValues>().num, k);
    }
    game.tap("dor5.dor.pt4");
    game.settle();
    // The count goes on from 2 after the view was entered again, so entering it neither resets nor
    // recounts the glasses.
    EXPECT_EQ(MyVar::IconCount2, 3);
}

}  // namespace
