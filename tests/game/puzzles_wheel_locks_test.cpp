// The digit-wheel locks and the lift keypad: their rules on the model.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/lift_keypad_model.h"
#include "game/puzzles/wheel_lock_model.h"
#include "game/state/my_var.h"

using game::KeypadButton;
using game::MyVar;
using game::WheelLockRule;

namespace {

// What one lock's rule must hold. The flags are pointers to the game's own static variables, so a
// test can set a clue through them and also check that the rule refers to the very same flag.
struct LockCase {
    const char* clipClass;
    std::vector<int> targets;
    std::vector<bool*> clues;
    bool* solved;
};

// The last two entries are different clips with one rule: the same digits and the same clue and
// solved flags, so opening either one counts for both.
const LockCase kLocks[] = {
    {"Symbol132_692", {6, 2, 3, 4}, {&MyVar::cups_seen}, &MyVar::cups_used},
    {"Symbol48_166", {6, 5, 4, 3, 2}, {&MyVar::early_seen, &MyVar::early_seen1}, &MyVar::early_used},
    {"Symbol88_579", {4, 3, 7, 6}, {&MyVar::wheels_seen}, &MyVar::wheels_used},
    {"Symbol88_572", {4, 3, 7, 6}, {&MyVar::wheels_seen}, &MyVar::wheels_used},
};

// The flags are static and outlive a test, so they are cleared on both sides: before, against what
// an earlier test left, and after, for the tests that follow.
struct WheelLockModel : testing::Test {
    WheelLockModel() { MyVar::resetAll(); }
    ~WheelLockModel() override { MyVar::resetAll(); }
};

TEST_F(WheelLockModel, EachLockOpensOnItsTargetsOnlyOnceEveryClueIsSeen) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.clipClass);
        // Needed on each pass, not only in the fixture: the last two locks share a clue flag, and
        // without the reset the fourth would start with its clue already seen.
        MyVar::resetAll();
        const WheelLockRule* rule = game::wheelLockRule(c.clipClass);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->targets, c.targets);
        // Compares addresses, not values: the rule must write to this flag and not to another that
        // happens to be false as well.
        EXPECT_EQ(rule->solved, c.solved);
        EXPECT_FALSE(rule->opens(c.targets)) << "no clue seen";
        // Each clue alone is not enough where there are two.
        for (bool* clue : c.clues) {
            *clue = true;
            // Works out afresh whether the whole set is seen. With two clues the first pass
            // expects false and the second true; with one clue the first pass already expects
            // true.
            bool all = true;
            for (bool* other : c.clues) all = all && *other;
            EXPECT_EQ(rule->opens(c.targets), all);
        }
        // By now every clue is seen, so a refusal can only come from the digits: 6 2 3 4 becomes 6
        // 2 3 5, one step past the code on the last wheel.
        std::vector<int> offByOne = c.targets;
        offByOne.back() += 1;
        EXPECT_FALSE(rule->opens(offByOne));
        // All ones is what the wheels show before they are touched.
        EXPECT_FALSE(rule->opens(std::vector<int>(c.targets.size(), 1)));
    }
}

TEST_F(WheelLockModel, WheelsStepOnAndWrapFromTheLastDigitToTheFirst) {
    struct Case { int frame, last, expected; };
    // 8 to 9 shows that the last digit itself can be reached, and 7 of 7 to 1 that the wrap
    // follows the wheel's own length, not a fixed nine.
    const Case cases[] = {{1, 9, 2}, {5, 9, 6}, {8, 9, 9}, {9, 9, 1}, {7, 7, 1}};
    for (const Case& c : cases) EXPECT_EQ(game::steppedWheel(c.frame, c.last), c.expected) << c.frame;
}

// Unlike a wheel, the counter does not wrap: down on 1 stays 1 and up on 9 stays 9.
TEST_F(WheelLockModel, KeypadCounterIsHeldAtBothEndsAndAcceptsOnFloorFive) {
    struct Case { int frame; KeypadButton button; int expected; };
    const Case cases[] = {
        {1, KeypadButton::Down, 1}, {1, KeypadButton::Up, 2}, {4, KeypadButton::Up, 5},
        {6, KeypadButton::Down, 5}, {9, KeypadButton::Up, 9}, {9, KeypadButton::Down, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(game::steppedCounter(c.frame, c.button, 9), c.expected) << c.frame;
    for (int f = 1; f <= 9; ++f) EXPECT_EQ(game::keypadAccepts(f), f == 5) << f;
}

}  // namespace

// The locks in the game, by raw touches.
#include "tests/game/puzzles_boards_fixture.h"

namespace {

struct LockPlay {
    // Compared by address in the test below to pick out the cups lock, so it must point at the
    // shared constant and not at a copy.
    const BoardPlace* place;
    std::vector<int> code;
    std::vector<bool*> clues;
    bool* solved;
    int opened;                                    ///< the frame of "s1"
    std::vector<std::pair<const char*, int>> icons;  ///< icon and the object it gives
    // In the same order as the icons: the flag at an index belongs to the icon at that index.
    std::vector<bool*> taken;
};

const std::vector<LockPlay>& lockPlays() {
    using M = MyVar;
    static const std::vector<LockPlay> plays = {
        {&kCupsLock, {6, 2, 3, 4}, {&M::cups_seen}, &M::cups_used, 16, {{"sk", 27}, {"sk1", 28}},
         {&M::pen_taken, &M::cell_taken}},
        {&kFiveWheelLock, {6, 5, 4, 3, 2}, {&M::early_seen, &M::early_seen1}, &M::early_used, 17, {{"sk", 1}},
         {&M::liquid_taken}},
        {&kWheelsLock, {4, 3, 7, 6}, {&M::wheels_seen}, &M::wheels_used, 12, {{"sk", 25}}, {&M::pipe_taken1}},
    };
    return plays;
}

using WheelLocksInPlay = PuzzleBoardsTest;

// No flags are reset between the locks; this works because each of the three has clue, solved and
// taken flags of its own.
TEST_F(WheelLocksInPlay, EachLockOpensFromItsClueAndGivesItsObjectsOnce) {
    for (const LockPlay& play : lockPlays()) {
        SCOPED_TRACE(play.place->board);
        for (bool* clue : play.clues) *clue = true;
        // Held beforehand so that its leaving the strip at the opening can be seen.
        if (play.place == &kCupsLock) hold({45});
        rt::MovieClip* lock = open(*play.place);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->currentFrame(), 1);
        tapChild(*lock, "w2");
        ASSERT_EQ(lock->currentFrame(), 2);
        for (int i = 1; i <= static_cast<int>(play.code.size()); ++i) {
            EXPECT_FALSE(*play.solved) << "opened before the last wheel";
            // A wheel starts on 1, so a digit takes one tap fewer than its value: five taps for a
            // 6. No code contains a 1, so a wheel not yet turned is still wrong and the lock
            // cannot open before the last one.
            tapTimes(*lock, "d" + std::to_string(i), play.code[i - 1] - 1);
            EXPECT_EQ(lock->childAs<rt::MovieClip>("d" + std::to_string(i))->currentFrame(), play.code[i - 1]);
        }
        EXPECT_TRUE(*play.solved) << "the flag is set at the touch";
        EXPECT_FALSE(inputOn()) << "the opening runs under the input lock";
        if (play.place == &kCupsLock) {
            EXPECT_FALSE(held(45)) << "the glasses leave the strip";
        }
        game.settle();
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(lock->currentFrame(), play.opened);
        EXPECT_EQ(lock->currentLabel(), "s1");

        // The first icon is taken by a touch-down alone; re-opened, the lock shows the rest only.
        press(centreOf(*lock, play.icons[0].first));
        // Checked between press and release, since the flag must not wait for the finger to lift;
        // the object is looked for in the strip only once everything has settled.
        EXPECT_TRUE(*play.taken[0]);
        release(centreOf(*lock, play.icons[0].first));
        game.settle();
        EXPECT_TRUE(held(play.icons[0].second));
        leave();
        lock = open(*play.place);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->currentLabel(), "s1");
        EXPECT_FALSE(lock->child(play.icons[0].first)->visible());
        // Only the cups lock has a second icon; for the others this loop does not run.
        for (size_t i = 1; i < play.icons.size(); ++i) {
            EXPECT_TRUE(lock->child(play.icons[i].first)->visible());
            press(centreOf(*lock, play.icons[i].first));
            release(centreOf(*lock, play.icons[i].first));
            game.settle();
            EXPECT_TRUE(held(play.icons[i].second));
        }
        leave();
    }
}

TEST_F(WheelLocksInPlay, TheCupsCodeBeforeTheDrinksClueDoesNothingUntilSetAgainAfterIt) {
    rt::MovieClip* lock = open(kCupsLock);
    ASSERT_NE(lock, nullptr);
    tapChild(*lock, "w2");
    const std::vector<int> code = {6, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) tapTimes(*lock, "d" + std::to_string(i), code[i - 1] - 1);
    EXPECT_FALSE(MyVar::cups_used);
    EXPECT_EQ(lock->currentFrame(), 2);
    rt::MovieClip* last = lock->childAs<rt::MovieClip>("d4");
    ASSERT_EQ(last->totalFrames(), 9);
    // The wheel stands on 4, so five taps bring it to 9, its last frame, and the next one must
    // wrap.
    tapTimes(*lock, "d4", 5);
    EXPECT_EQ(last->currentFrame(), 9);
    tapChild(*lock, "d4");
    EXPECT_EQ(last->currentFrame(), 1) << "past its last digit a wheel shows its first again";

    leave();
    lock = open(kCupsLock);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->currentFrame(), 1) << "the wheels start afresh";
    tapChild(*lock, "w2");
    // The tap counts hold only because the reopened lock is back on 1 everywhere; on wheels left
    // as they were they would give other digits.
    for (int i = 1; i <= 4; ++i) tapTimes(*lock, "d" + std::to_string(i), code[i - 1] - 1);
    EXPECT_FALSE(MyVar::cups_used);

    // With the clue seen, turning a wheel once round to the code again opens the lock in place.
    MyVar::cups_seen = true;
    // From 4, eight taps go 5 to 9 and then 1 to 3, one short of the code. Seeing the clue does
    // not open the lock by itself: the code is tested when a wheel is turned, so the ninth tap
    // opens it.
    tapTimes(*lock, "d4", 8);
    EXPECT_FALSE(MyVar::cups_used);
    tapChild(*lock, "d4");
    EXPECT_TRUE(MyVar::cups_used);
}

// Here the clue flag is not set by hand: using object 24 on the light must set it, which ties the
// clue's scene to the lock that depends on it.
TEST_F(WheelLocksInPlay, TheWheelsLockOpensOnTheCodeTheLightSwitchShows) {
    hold({24});
    rt::MovieClip* light = open({"Symbol134_687", "f6", "dor7.dor.m4", 4});
    ASSERT_NE(light, nullptr);
    select(24);
    tapChild(*light, "w1");
    tapChild(*light, "w2");
    game.settle();
    ASSERT_TRUE(MyVar::wheels_seen);
    leave();
    rt::MovieClip* lock = open(kWheelsLock);
    ASSERT_NE(lock, nullptr);
    tapChild(*lock, "w2");
    const std::vector<int> code = {4, 3, 7, 6};
    for (int i = 1; i <= 4; ++i) tapTimes(*lock, "d" + std::to_string(i), code[i - 1] - 1);
    EXPECT_TRUE(MyVar::wheels_used);
}

TEST_F(WheelLocksInPlay, AContinuedGameLandsOnTheOpenedLockWithItsUntakenObjects) {
    MyVar::early_used = true;
    GameHarness& again = saveAndContinue();  // what follows comes from the save store alone
    // Set before the frame changes, so that the scene is built with this value already in place.
    MyVar::TopCount = 2;
    again.ads().gotoAndStop("f1");
    again.ads().gotoAndStop("main");
    rt::MovieClip* hotspot = again.clip(kFiveWheelLock.hotspot);
    ASSERT_NE(hotspot, nullptr);
    // The lock is found without a tap on the hotspot: the continued game has to show it already.
    rt::MovieClip* lock = findClass(*hotspot, kFiveWheelLock.board);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->currentLabel(), "s1");
    // Only the solved flag was set before saving, not the taken one, so the object must still be
    // on offer.
    EXPECT_TRUE(lock->child("sk")->visible());
}

using LiftInPlay = PuzzleBoardsTest;

// Two identical rides in one game: the second passes only if the first left neither the lift's
// call nor the counter's floor behind.
TEST_F(LiftInPlay, EachRideNeedsTheKeypadAgain) {
    MyVar::chip_fixed = true;  // the lift call panel's hotspot opens
    for (int ride = 1; ride <= 2; ++ride) {
        SCOPED_TRACE("ride " + std::to_string(ride));
        // The second ride begins where the first ended, on f4, so both are led back to f1 by the
        // same way.
        game.ads().gotoAndStop("main");
        MyVar::TopCount = 0;
        game.ads().gotoAndStop("f1");
        game.tap("dor2.dor.m2");
        game.wait(100);
        rt::MovieClip* panel = game.clip("dor2.dor.m2");
        ASSERT_EQ(panel->currentFrame(), 2);
        EXPECT_FALSE(MyVar::lift_operated);
        game.tap("dor2.dor.m2.w1");
        ASSERT_EQ(panel->currentFrame(), 3);
        rt::MovieClip* keypad = findClass(*panel, kLiftKeypad.board);
        ASSERT_NE(keypad, nullptr) << "the keypad is not placed on the panel's frame 3";
        auto* counter = keypad->childAs<rt::MovieClip>("nn");
        tapChild(*keypad, "d2");
        EXPECT_EQ(counter->currentFrame(), 1) << "down does nothing on the first floor";
        // Passes through 4 twice and ends there, which shows that no floor below 5 calls the lift,
        // whether reached from below or above.
        for (const char* button : {"d1", "d1", "d1", "d2", "d1"}) tapChild(*keypad, button);  // 2 3 4 3 4
        EXPECT_EQ(counter->currentFrame(), 4);
        EXPECT_FALSE(MyVar::lift_operated);
        tapChild(*keypad, "d1");
        ASSERT_TRUE(MyVar::lift_operated) << "floor 5 calls the lift";
        // Checked before anything settles: the panel goes back within the same tap that accepts
        // the floor.
        EXPECT_EQ(panel->currentFrame(), 2) << "the keypad sends the panel back";
        game.settle();
        rt::MovieClip* door = game.clip("dor2.dor.m2.door");
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->currentLabel(), "s1");
        game.tap("dor2.dor.m2.door.w1");
        game.settle();
        EXPECT_EQ(game.label(), "f4");
        // Both flags must be false again here, or the next ride could start without the keypad.
        EXPECT_FALSE(MyVar::lift_operated) << "the floor clears the call";
        EXPECT_FALSE(MyVar::played);
    }
}

}  // namespace
