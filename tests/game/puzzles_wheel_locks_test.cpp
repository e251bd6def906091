// The digit-wheel locks and the lift keypad: their rules on the model.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/digit_wheels_model.h"
#include "game/state/my_var.h"

using game::KeypadButton;
using game::MyVar;
using game::WheelLockRule;

namespace {

struct LockCase {
    const char* clipClass;
    std::vector<int> targets;
    std::vector<bool*> clues;
    bool* solved;
};

const LockCase kLocks[] = {
    {"Symbol132_692", {6, 2, 3, 4}, {&MyVar::cups_seen}, &MyVar::cups_used},
    {"Symbol48_166", {6, 5, 4, 3, 2}, {&MyVar::early_seen, &MyVar::early_seen1}, &MyVar::early_used},
    {"Symbol88_579", {4, 3, 7, 6}, {&MyVar::wheels_seen}, &MyVar::wheels_used},
    {"Symbol88_572", {4, 3, 7, 6}, {&MyVar::wheels_seen}, &MyVar::wheels_used},
};

struct WheelLockModel : testing::Test {
    WheelLockModel() { MyVar::resetAll(); }
    ~WheelLockModel() override { MyVar::resetAll(); }
};

TEST_F(WheelLockModel, EachLockOpensOnItsTargetsOnlyOnceEveryClueIsSeen) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.clipClass);
        MyVar::resetAll();
        const WheelLockRule* rule = game::wheelLockRule(c.clipClass);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->targets, c.targets);
        EXPECT_EQ(rule->solved, c.solved);
        EXPECT_FALSE(rule->opens(c.targets)) << "no clue seen";
        // Each clue alone is not enough where there are two.
        for (bool* clue : c.clues) {
            *clue = true;
            bool all = true;
            for (bool* other : c.clues) all = all && *other;
            EXPECT_EQ(rule->opens(c.targets), all);
        }
        std::vector<int> offByOne = c.targets;
        offByOne.back() += 1;
        EXPECT_FALSE(rule->opens(offByOne));
        EXPECT_FALSE(rule->opens(std::vector<int>(c.targets.size(), 1)));
    }
}

TEST_F(WheelLockModel, WheelsStepOnAndNeverWrap) {
    struct Case { int frame, last, expected; };
    const Case cases[] = {{1, 9, 2}, {5, 9, 6}, {8, 9, 9}, {9, 9, 9}};
    for (const Case& c : cases) EXPECT_EQ(game::steppedWheel(c.frame, c.last), c.expected) << c.frame;
}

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
