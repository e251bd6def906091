// Scene objects in the whole game on the real art, played by taps through the
// real inventory: re-opening after each step, the counted objects, the screws
// keeping object 3 selected, an inspection close-up turning one object into
// another, the pan's counted lock, the lift door after a ride, the exit door
// and its card reader.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/inventory/inventory.h"
#include "game/objects/members.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "runtime/text_field.h"
#include "tests/game/game_harness.h"
#include "tests/game/objects_fixture.h"
#include "tests/game/objects_states.h"
#include "tools/contact_sheet/member_places.h"

using game::MyVar;

namespace {

/// Whether `obj` lies in the inventory strip, which stays for every view.
bool inStrip(const rt::DisplayObject& obj) {
    for (const rt::DisplayObject* at = &obj; at; at = at->parent())
        if (at->name() == "pannals") return true;
    return false;
}

struct ObjectsOnRealArt : testing::Test {
    // MyVar is shared by the whole test program, so it is reset on both sides: before the new game
    // starts and again when the fixture goes.
    ObjectsOnRealArt() {
        MyVar::resetAll();
        game.startNewGame();
    }
    ~ObjectsOnRealArt() override { MyVar::resetAll(); }

    /// Shows `view` afresh with the close-ups `top` and `bottom` open, as a continued game does.
    void open(const std::string& view, int top = 0, int bottom = 0) {
        // Leaves the view first, so that entering it below makes its members anew and they choose
        // their frames from the current flags.
        game.ads().gotoAndStop(view == "main" ? "f1" : "main");
        MyVar::TopCount = top;
        MyVar::BotCount = bottom;
        game.ads().gotoAndStop(view);
        game.settle();
    }
    /// Puts objects into the strip the way a take does, newest last here.
    void hold(const std::vector<int>& objects) {
        for (int n : objects) {
            game.ads().inventory().subtakeInv(n);
            // Each take is played out before the next one starts, since its fly-in holds the input
            // lock.
            game.settle();
        }
    }
    bool held(int n) {
        const auto& a = game.ads().array;
        return std::find(a.begin(), a.end(), n) != a.end();
    }
    /// The frame of the member at `selector`; fails the test when there is none.
    int frameOf(const std::string& selector) {
        rt::MovieClip* c = game.clip(selector);
        return c ? c->currentFrame() : 0;
    }
    bool armed(const std::string& selector, const std::string& handler) {
        rt::DisplayObject* o = game.find(selector);
        // A handler alone is not enough: the target must also be in button mode. Click and
        // touch-down both count, as controls use either.
        return o && o->buttonMode() &&
               (o->hasListener(rt::EventType::Click, handler) || o->hasListener(rt::EventType::TouchDown, handler));
    }
    /// Skips the test while the art of a member is still being drawn.
    bool artMissing(const std::string& selector) { return game.find(selector) == nullptr; }

    GameHarness game;
};

TEST_F(ObjectsOnRealArt, EveryMemberWhereItStandsLandsOnTheRestFrameOfEachStateWithItsControls) {
    // The places are searched once, before flags are set for the cases, and serve all of them.
    std::map<std::string, MemberPlace> places = findMemberPlaces(game.ads(), *game.runtime);
    for (const StateCase& c : memberStates()) {
        if (c.plays) continue;  // played through in the tests of their own
        SCOPED_TRACE(std::string(c.member) + " with {" + c.flags + "}");
        auto place = places.find(c.member);
        if (place == places.end()) {
            std::cout << c.member << " stands nowhere in the art yet\n";
            continue;
        }
        // One game runs through all the cases here, so the flags of the previous case have to be
        // cleared before this one's are set.
        MyVar::reset_fun();
        for (const std::string& f : words(c.flags)) flagNamed(f) = true;
        // Comes after the flags, because showing the place is what creates the member and lets it
        // read them.
        showPlace(game.ads(), *game.runtime, place->second);
        rt::MovieClip* member = shownMember(game.ads(), c.member);
        ASSERT_NE(member, nullptr);
        if (inStrip(*member)) continue;  // made once with the strip, when the first view shows
        EXPECT_EQ(member->currentFrame(), c.frame);
        std::vector<std::string> armed = words(c.armed);
        std::sort(armed.begin(), armed.end());
        EXPECT_EQ(armedHandlers(*member), armed);
        for (const std::string& look : words(c.looks)) {
            bool hidden = look[0] == '!';
            rt::DisplayObject* shown = member->child(hidden ? look.substr(1) : look);
            ASSERT_NE(shown, nullptr) << look;
            EXPECT_EQ(shown->visible(), !hidden) << look;
        }
        for (const std::string& f : words(c.sets)) EXPECT_TRUE(flagNamed(f)) << f;
    }
}

TEST_F(ObjectsOnRealArt, TapReopenedAfterEachStepShowsTheSameRestFrame) {
    // The path follows the open close-ups: open("f8", 2) shows hotspot m2, and the "@" part picks
    // the member by its class.
    const std::string tap = "dor9.dor.m2.@Symbol84_567";
    hold({18});
    open("f8", 2);
    ASSERT_FALSE(artMissing(tap));
    game.tap(tap + ".w1");
    game.settle();
    EXPECT_EQ(frameOf(tap), 28);
    open("f8", 2);
    EXPECT_EQ(frameOf(tap), 28);
    EXPECT_TRUE(armed(tap + ".w2", "w2_fun1"));
    game.tap(tap + ".w2");  // nothing selected: refused
    EXPECT_FALSE(MyVar::bottle_hitted);
    // Touching the object's icon in the strip selects it, which the same tap on w2 lacked a moment
    // ago.
    game.tap("pannals.content.md18");
    game.tap(tap + ".w2");
    game.settle();
    EXPECT_FALSE(held(18));
    open("f8", 2);
    EXPECT_EQ(frameOf(tap), 43);
    game.tap(tap + ".sk");
    game.settle();
    EXPECT_TRUE(held(21));
    open("f8", 2);
    EXPECT_EQ(frameOf(tap), 43);
    // Taking the water does not move the tap off frame 43; only the hidden picture tells the two
    // states apart, so a second visit cannot give the water again.
    EXPECT_FALSE(game.find(tap + ".sk")->visible());
}

TEST_F(ObjectsOnRealArt, TwoCoinsOnTheDispenserGiveTwoCardsAndTheSecondLeavesNoCoin) {
    const std::string dispenser = "dor5.dor.m1.dor.m5.@Symbol115_617";
    for (int piece = 0; piece < 2; ++piece) {
        game.ads().inventory().takeCountedPiece(game::object::Coins);
        game.settle();
    }
    ASSERT_EQ(MyVar::IconCount, 2);
    open("f4", 1, 5);
    ASSERT_FALSE(artMissing(dispenser));
    game.tap("pannals.content.md33");
    game.tap(dispenser + ".w1");
    EXPECT_EQ(MyVar::IconCount, 1);
    EXPECT_EQ(game.text("pannals.content.md33.gtxt"), "1");
    game.settle();
    game.tap(dispenser + ".pt");
    game.settle();
    EXPECT_EQ(frameOf(dispenser), 41);
    game.tap("pannals.content.md33");
    game.tap(dispenser + ".w2");
    EXPECT_FALSE(held(game::object::Coins));
    game.settle();
    game.tap(dispenser + ".pt1");
    game.settle();
    EXPECT_EQ(MyVar::IconCount1, 2);
    EXPECT_TRUE(MyVar::card_taken2);
}

TEST_F(ObjectsOnRealArt, ScrewsKeepObject3SelectedAndTheFourthTakesItOut) {
    const std::string board = "dor7.dor.m1.dor.m2.@Symbol22_542";
    const char* screws[] = {"weretre_544", "rtetert_547", "rtrete_549", "retert_548"};
    MyVar::system_seen = true;
    hold({3});
    open("f6", 1, 2);
    ASSERT_FALSE(artMissing(board));
    game.tap(board + ".w1");
    game.settle();
    game.tap("pannals.content.md3");
    for (const char* screw : screws) {
        SCOPED_TRACE(screw);
        std::string at = board + ".@" + screw;
        ASSERT_FALSE(artMissing(at));
        ASSERT_TRUE(game.ads().isSelected(3));
        game.tap(at + ".w1");
        EXPECT_FALSE(game.find("pannals.content.md3")->visible()) << "hidden while the screw turns";
        // The fourth screw's tap records the board done, so that a save while it turns holds it.
        EXPECT_EQ(MyVar::all_screw_hitted, std::string(screw) == "retert_548");
        EXPECT_EQ(held(3), std::string(screw) != "retert_548");
        game.settle();
        if (std::string(screw) != "retert_548") {
            EXPECT_TRUE(game.find("pannals.content.md3")->visible());
        }
    }
    EXPECT_TRUE(MyVar::all_screw_hitted);
    EXPECT_FALSE(held(3));
}

TEST_F(ObjectsOnRealArt, ABoardShownWithFourScrewsOutButNotDoneCompletesItselfAndArmsTheBoard) {
    // The record a save taken while the fourth screw turned held before that screw's tap recorded it.
    const std::string board = "dor7.dor.m1.dor.m2.@Symbol22_542";
    MyVar::system_seen = true;
    MyVar::screw_hitted1 = MyVar::screw_hitted2 = MyVar::screw_hitted3 = MyVar::screw_hitted4 = true;
    hold({3, 4});
    open("f6", 1, 2);
    ASSERT_FALSE(artMissing(board));
    EXPECT_TRUE(MyVar::all_screw_hitted);
    EXPECT_FALSE(held(3));
    EXPECT_EQ(frameOf(board), 10) << "the cover is off and the board's place armed";
    game.tap("pannals.content.md4");
    game.tap(board + ".w2");
    EXPECT_TRUE(MyVar::board_hitted);
}

TEST_F(ObjectsOnRealArt, CameraInspectionTurnsTheCameraIntoTheCamWhileThePanelShowsItsLastFrame) {
    const std::string camera = "panel.@Symbol141_204";
    hold({23, 11, 6});
    game.tap("pannals.content.md6");
    ASSERT_FALSE(artMissing(camera));
    game.tap("pannals.content.md11");
    game.tap(camera + ".w1");
    game.tap(camera + ".w2");
    game.tap("pannals.content.md23");
    game.tap(camera + ".w3");
    game.settle();
    // The picture to take is on this frame, which is reached once all three parts have been worked
    // on.
    ASSERT_EQ(frameOf(camera), 13);
    game.tap(camera + ".sk");
    game.settle();
    EXPECT_FALSE(held(6));
    EXPECT_TRUE(held(30));
    // The swap replaces object 6 by 30 in the strip but leaves the panel open on its frame 2,
    // still showing the old camera's last picture.
    EXPECT_EQ(frameOf("panel"), 2);
    EXPECT_EQ(frameOf(camera), 13);
}

TEST_F(ObjectsOnRealArt, PanKeepsInputLockedUntilTheBowlHasFlownIn) {
    const std::string pan = "dor5.dor.m2.dor.m3.@Symbol118_623";
    // Starts from the opened pan, so that the bowl can be taken with the first tap.
    MyVar::pan_clicked = true;
    open("f4", 2, 3);
    ASSERT_FALSE(artMissing(pan));
    game.tap(pan + ".sk");
    game.wait(600);  // the pan's closing is over, the bowl still flies
    EXPECT_EQ(frameOf(pan), 15);
    // The pan's closing and the bowl's flight each hold the lock. The closing takes nine frames,
    // about 300 ms at 30 frames a second, and its end must not release the lock for the flight.
    EXPECT_TRUE(game.ads().inputLocked());
    game.settle();
    EXPECT_FALSE(game.ads().inputLocked());
    EXPECT_TRUE(held(31));
}

TEST_F(ObjectsOnRealArt, LiftDoorIsClosedAgainAfterARide) {
    const std::string door = "dor2.dor.m2.@Symbol37_405";
    MyVar::chip_fixed = MyVar::lift_operated = true;
    open("f1", 2);
    ASSERT_FALSE(artMissing(door));
    // Set by the door itself on landing at frame 60, since only the two flags above were given.
    EXPECT_TRUE(MyVar::played);
    EXPECT_EQ(frameOf(door), 60);
    game.tap(door + ".w1");
    EXPECT_EQ(game.label(), "f4");
    // Had the count stayed at 2, f4 would come up with its own second close-up open.
    EXPECT_EQ(MyVar::TopCount, 0);
    // Both must be cleared by the ride; they are what sent the door to frame 60, and without them
    // it lands on frame 1 below.
    EXPECT_FALSE(MyVar::played || MyVar::lift_operated);
    open("f1", 2);
    EXPECT_EQ(frameOf(door), 1);
    EXPECT_TRUE(armed("dor2.dor.m2.w1", "w1_clk"));
}

TEST_F(ObjectsOnRealArt, ExitDoorShownAfterTheCardWasUsedPlaysTheEndingToTheEndScreen) {
    MyVar::newcard_hitted = true;
    game.ads().gotoAndStop("f5");
    rt::MovieClip* door = dynamic_cast<rt::MovieClip*>(game.find("dor6.dor.@Symbol94_702"));
    // The ending stops on frame 45, so a shorter clip cannot play it and the test is skipped.
    if (!door || door->totalFrames() < 45) GTEST_SKIP() << "the exit door's end sequence is not drawn yet";
    EXPECT_TRUE(door->playing());
    EXPECT_TRUE(game.ads().inputLocked());
    // No tap is needed from here: the door plays under the lock to its last frame, and its end
    // hook brings up the end screen.
    game.settle();
    EXPECT_EQ(game.label(), "finalpages");
    EXPECT_TRUE(game.ads().gameStatus);
}

TEST_F(ObjectsOnRealArt, CardReaderReopenedWithTheCardInOpensTheExitDoor) {
    // A game saved while the card went into the reader continues with the reader's close-up open.
    MyVar::newcard_hitted = true;
    open("f5", 5);
    EXPECT_EQ(game.label(), "finalpages");
    EXPECT_TRUE(game.ads().gameStatus);
}

}  // namespace
