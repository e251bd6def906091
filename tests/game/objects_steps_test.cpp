// Scene objects played step by step without the shell: what each kind of step
// asks of the game, clips created again in the middle of an animation, and the
// irregular members (the pan's counted lock, the screws, the card machine's
// switch, the lines clue's zoomed view, the lift door, the exit door), and the
// frames a member's controls lead to, rasterised ahead.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/objects/scene_object.h"
#include "game/state/my_var.h"
#include "tests/game/objects_fixture.h"

using game::MyVar;

namespace {

using Calls = std::vector<std::string>;

struct ObjectStepsTest : testing::Test {
    MemberScene scene;
    TestHost& host() { return scene.host(); }
};

TEST_F(ObjectStepsTest, ClosedMidAnimationAndCreatedAgainTheMemberLandsOnTheStepsLastRest) {
    struct Case {
        const char* member;
        const char* flags;
        const char* target;
        int object;  ///< selected before the touch; 0 for a click
        int rest;    ///< where the member lands when created again
    };
    const std::vector<Case> cases = {
        {"Symbol84_567", "", "w1", 0, 28},
        {"Symbol84_567", "tap_clicked", "w2", 18, 43},
        {"Symbol30_508", "frame_clicked print_hitted", "w3", 0, 46},
        {"Symbol144_213", "pen_clicked", "w1", 28, 13},
        {"Symbol29_516", "", "w1", 0, 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.target);
        MemberScene fresh;
        for (const std::string& f : words(c.flags)) flagNamed(f) = true;
        rt::MovieClip& member = fresh.create(c.member);
        fresh.host().selected = c.object;
        fresh.tap(member, c.target);
        fresh.frames(3);
        ASSERT_TRUE(member.playing());
        fresh.destroy(member);
        EXPECT_EQ(fresh.create(c.member).currentFrame(), c.rest);
    }
}

TEST_F(ObjectStepsTest, TapPlaysThroughItsStepsAndGivesTheWater) {
    rt::MovieClip& tap = scene.create("Symbol84_567");
    scene.tap(tap, "w1");
    EXPECT_TRUE(MyVar::tap_clicked);
    EXPECT_TRUE(host().locked);
    scene.frames(26);
    EXPECT_EQ(tap.currentFrame(), 28);
    EXPECT_FALSE(host().locked);
    host().selected = 18;
    scene.tap(tap, "w2");
    EXPECT_TRUE(MyVar::bottle_hitted);
    scene.frames(14);
    EXPECT_EQ(tap.currentFrame(), 43);
    scene.tap(tap, "sk");
    EXPECT_TRUE(MyVar::water_taken);
    EXPECT_FALSE(tap.child("sk")->visible());
    EXPECT_EQ(host().calls, (Calls{"coomonremo", "subtakeInv 21"}));
}

TEST_F(ObjectStepsTest, InspectionTakeRemovesTheInspectedObjectBeforeTakingTheNewOne) {
    MyVar::liquid_clicked = true;
    rt::MovieClip& liquid = scene.create("Symbol181_244");
    scene.tap(liquid, "sk");
    EXPECT_EQ(host().calls, (Calls{"removeObject 1", "subtakeInv 19"}));
    EXPECT_EQ(liquid.currentFrame(), 2);  // the panel still shows its last frame
}

TEST_F(ObjectStepsTest, TwoCoinsOnTheDispenserEachGiveACardAndTheSecondUsesTheCoinUp) {
    MyVar::IconCount = 2;
    rt::MovieClip& dispenser = scene.create("Symbol115_617");
    host().selected = 33;
    scene.tap(dispenser, "w1");
    EXPECT_EQ(MyVar::IconCount, 1);
    EXPECT_EQ(host().calls, (Calls{"prev", "showCount 33"}));
    scene.frames(40);
    ASSERT_EQ(dispenser.currentFrame(), 40);
    scene.tap(dispenser, "pt");  // the first card is a new object
    EXPECT_EQ(MyVar::IconCount1, 1);
    EXPECT_EQ(dispenser.currentFrame(), 41);
    host().calls.clear();
    host().selected = 33;
    scene.tap(dispenser, "w2");
    EXPECT_EQ(MyVar::IconCount, 0);
    EXPECT_EQ(host().calls, (Calls{"prev", "removeObject 33"}));
    scene.frames(40);
    ASSERT_EQ(dispenser.currentFrame(), 81);
    host().calls.clear();
    scene.tap(dispenser, "pt1");  // the second is one more on the count at once; it only pulses
    EXPECT_EQ(MyVar::IconCount1, 2);
    EXPECT_EQ(host().calls, (Calls{"showCount 34", "subtakeInv1 34"}));
}

TEST_F(ObjectStepsTest, GlassesAreSpentTwoAtATimeAndOneAloneIsRefused) {
    MyVar::IconCount2 = 3;
    rt::MovieClip& coffee = scene.create("Symbol114_615");
    host().selected = 35;
    scene.tap(coffee, "w1");
    EXPECT_EQ(MyVar::IconCount2, 1);
    EXPECT_EQ(coffee.currentFrame(), 2);
    scene.destroy(coffee);
    rt::MovieClip& juice = scene.create("Symbol113_612");
    host().selected = 35;
    scene.tap(juice, "w1");
    EXPECT_FALSE(MyVar::glass_hitted4);
    EXPECT_EQ(juice.currentFrame(), 1);
}

TEST_F(ObjectStepsTest, PanKeepsInputLockedUntilBothItsClosingAndTheBowlsFlyInHaveEnded) {
    MyVar::pan_clicked = true;
    rt::MovieClip& pan = scene.create("Symbol118_623");
    scene.tap(pan, "sk");
    EXPECT_TRUE(MyVar::bowl_taken);
    scene.frames(9);
    ASSERT_EQ(pan.currentFrame(), 15);  // its closing has ended: the fly-in still holds input
    EXPECT_TRUE(host().locked);
    scene.scene.runtime->advance(kFlyInMs);
    EXPECT_FALSE(host().locked);
}

TEST_F(ObjectStepsTest, PanHoldsTheLockWhenTheFlyInEndsFirst) {
    MyVar::pan_clicked = true;
    rt::MovieClip& pan = scene.create("Symbol118_623");
    scene.tap(pan, "sk");
    scene.frames(2);
    host().EnabledFunc();  // a fly-in that ends before the pan's closing
    scene.frames(1);
    EXPECT_TRUE(host().locked) << "frame " << pan.currentFrame();
    scene.frames(8);
    EXPECT_EQ(pan.currentFrame(), 15);
    EXPECT_FALSE(host().locked);
}

TEST_F(ObjectStepsTest, ScrewKeepsObject3SelectedAndHidesItsSlotPictureOnlyWhileTurning) {
    rt::MovieClip& screw = scene.create("weretre_544");
    host().selected = 3;
    scene.tap(screw, "w1");
    EXPECT_TRUE(MyVar::screw_hitted1);
    EXPECT_EQ(host().selected, 3);
    EXPECT_TRUE(host().calls.empty());
    EXPECT_FALSE(host().icon(3)->visible());
    scene.frames(14);
    EXPECT_TRUE(host().icon(3)->visible());
    EXPECT_FALSE(host().locked);
    EXPECT_EQ(screw.currentFrame(), 16);
    rt::MovieClip& next = scene.create("rtetert_547");
    scene.tap(next, "w1");
    EXPECT_TRUE(MyVar::screw_hitted2);
}

TEST_F(ObjectStepsTest, CardMachineSwitchOffersTheReaderInPlaceAndOnlyOnce) {
    MyVar::card_hitted = MyVar::id_taken = true;
    rt::MovieClip& machine = scene.create("Symbol150_230");
    ASSERT_EQ(machine.currentFrame(), 3);
    scene.tap(machine, "ww");
    EXPECT_TRUE(MyVar::machine_clicked);
    EXPECT_EQ(machine.currentFrame(), 3);
    EXPECT_EQ(machine.childAs<rt::MovieClip>("ww")->currentFrame(), 2);
    EXPECT_EQ(armedHandlers(machine), (std::vector<std::string>{"w2_fun1"}));
    scene.destroy(machine);
    rt::MovieClip& again = scene.create("Symbol150_230");
    EXPECT_EQ(again.childAs<rt::MovieClip>("ww")->currentFrame(), 2);
    EXPECT_FALSE(again.child("ww")->buttonMode());
}

TEST_F(ObjectStepsTest, SceneChangersLeaveTheCloseUpForTheirViewOrTheEndScreen) {
    MyVar::played = true;
    MyVar::TopCount = 2;
    rt::MovieClip& lift = scene.create("Symbol37_405");
    scene.tap(lift, "w1");
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_EQ(host().calls, (Calls{"goToView f4"}));
    host().calls.clear();
    MyVar::key_hitted = true;
    rt::MovieClip& door = scene.create("Symbol5_503");
    scene.tap(door, "ww");
    EXPECT_EQ(host().calls, (Calls{"goToView f6"}));
    host().calls.clear();
    MyVar::newcard_hitted = true;
    rt::MovieClip& exit = scene.create("Symbol94_702");
    EXPECT_TRUE(host().locked);
    scene.frames(42);
    EXPECT_EQ(exit.currentFrame(), 45);
    EXPECT_FALSE(host().locked);
    EXPECT_EQ(host().calls, (Calls{"allremovedfuns", "showEndScreen"}));
}

TEST_F(ObjectStepsTest, MusicPlayerReopenedAfterItsClueShowsTheLastFrameAtOnce) {
    rt::MovieClip& music = scene.create("Symbol29_516");
    scene.tap(music, "w1");
    scene.frames(130);
    EXPECT_EQ(music.currentFrame(), 124);
    EXPECT_TRUE(MyVar::num_1323_seen);
    scene.destroy(music);
    rt::MovieClip& again = scene.create("Symbol29_516");
    EXPECT_EQ(again.currentFrame(), 124);
    EXPECT_TRUE(armedHandlers(again).empty());
}

TEST_F(ObjectStepsTest, LiftCallPanelIsNotArmedOnceTheLiftIsCalled) {
    rt::MovieClip& panel = scene.create("Symbol32_404");
    panel.gotoAndStop(2);  // what its controller does
    scene.tap(panel, "w1");
    EXPECT_EQ(panel.currentFrame(), 3);
    scene.tap(panel, "ff");
    EXPECT_EQ(panel.currentFrame(), 2);
    MyVar::lift_operated = true;
    panel.gotoAndStop(1);
    panel.gotoAndStop(2);
    EXPECT_TRUE(armedHandlers(panel).empty());
}

}  // namespace

namespace {

/// A root holding the member of `row` as "box": three frames that place the lids named `lids`, each a
/// clip of box.svg at the box's corner.
struct BoxScene {
    BoxScene(const game::MemberRow& row, const std::vector<std::string>& lids) : scene(clipsWith(lids)) {
        scene.registry.add<TestHost>("TestHost");
        game::registerMember(scene.registry, row);
        member = scene.start("Root").childAs<rt::MovieClip>("box");
    }
    static std::vector<std::string> clipsWith(const std::vector<std::string>& lids) {
        std::string children;
        for (const std::string& lid : lids)
            children += std::string(children.empty() ? "" : ", ") + R"({"name": ")" + lid + R"(", "clip": "Lid"})";
        return {R"({"symbol": "Root", "class": "TestHost", "children": [{"name": "box", "clip": "Box"}]})",
                R"({"symbol": "Box", "frames": 3, "children": [)" + children + "]}",
                R"({"symbol": "Lid", "children": [{"picture": "box.svg"}]})"};
    }
    TestScene scene;
    rt::MovieClip* member = nullptr;
};

TEST(SceneObjectRules, WhereTheArmedControlsLeadIsExpected) {
    // A box whose lid w1 opens it (frame 3, or the animation 2-3) and whose key w2 is offered only once a
    // flag holds; frames the clip may show next have their pictures rasterised ahead.
    static bool keyOffered = false;
    struct Case {
        game::Next lid;
        bool key;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {{game::stopAt(3), false, {3}},
                                     {game::playFrom(2), false, {2, 3}},
                                     {game::stopAt(3), true, {3, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.size());
        keyOffered = c.key;
        game::MemberRow box{"Box",
                            game::MemberKind::CloseUp,
                            {},
                            {game::rest(1, {game::click("w1", nullptr, c.lid),
                                            game::click("w2", nullptr, game::stopAt(2)).offeredWhile(
                                                game::when(keyOffered))}),
                             game::rest(3)},
                            {game::animation(2, 3)}};
        BoxScene s(box, {"w1", "w2"});
        ASSERT_NE(s.member, nullptr);
        EXPECT_EQ(s.member->expectedFrames(), c.expected);
    }
}

TEST(SceneObjectRules, AHotspotsCloseUpExpectsWhereItsFlagsLead) {
    // A door whose close-up (frame 2) holds a lock; once the lock is opened inside, the door goes to frame 3.
    static bool unlocked = false;
    static const game::MemberRow door{"Box", game::MemberKind::Hotspot, {{&unlocked, game::stopAt(3)}},
                                      {game::rest(1), game::rest(3)}};
    BoxScene s(door, {});
    ASSERT_NE(s.member, nullptr);
    EXPECT_TRUE(s.member->expectedFrames().empty());
    s.member->gotoAndStop(2);
    EXPECT_EQ(s.member->expectedFrames(), std::vector<int>{3});
}

TEST(SceneObjectRules, ATargetTheArtKeepsPastItsRestFrameAnswersOnlyOnThatFrame) {
    // A box whose lid w1 stays placed on every frame; a puzzle inside moves the box on to frame 2.
    static const game::MemberRow box{"Box",
                                     game::MemberKind::CloseUp,
                                     {},
                                     {game::rest(1, {game::click("w1", nullptr, game::stopAt(3))}), game::rest(2),
                                      game::rest(3)}};
    BoxScene s(box, {"w1"});
    rt::MovieClip* member = s.member;
    ASSERT_NE(member, nullptr);
    member->gotoAndStop(2);
    ASSERT_EQ(s.scene.runtime->stage().pressAt({20, 10}), member->child("w1"));
    s.scene.runtime->stage().releaseAt({20, 10});
    EXPECT_EQ(member->currentFrame(), 2);
}

}  // namespace
