/*
 * Drives the clock and the tweens by hand, so results depend on the milliseconds passed to advance
 * and not on real time. Some tests use a bare rt::Clock, while those that need frames or display
 * objects go through a TestScene and its runtime. Callbacks write to a local log or counter, which
 * is compared after the advance returns. Timers are tied to an owner through a weak pointer, and
 * tweens act on a child of the started clip.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/clock.h"
#include "runtime/tween.h"
#include "tests/runtime/test_scene.h"

namespace {

// One advance of 90 ms must interleave timers and frames by due time, not by order of
// registration. The nested delay is started at 10 and so falls due at 10 + 25 = 35, between the
// frame at 33 and the repeat at 40.
TEST(Clock, TimersDelaysAndFramesRunInTimeOrder) {
    TestScene scene({R"({"symbol": "Root", "frames": 1})"});
    rt::MovieClip& root = scene.start("Root");
    rt::Clock& clock = scene.runtime->clock();
    std::vector<std::string> log;
    clock.every(40, root.weak(), [&] { log.push_back("every40@" + std::to_string(int(clock.now()))); });
    clock.after(50, root.weak(), [&] { log.push_back("after50@" + std::to_string(int(clock.now()))); });
    clock.after(10, root.weak(), [&] {
        // A delay started inside a call is due relative to that call's time.
        clock.after(25, root.weak(), [&] { log.push_back("nested@" + std::to_string(int(clock.now()))); });
    });
    root.on(rt::EventType::EnterFrame, "frames", [&](const rt::Event&) {
        log.push_back("frame@" + std::to_string(int(clock.now())));
    });
    scene.runtime->advance(90);
    EXPECT_EQ(log, (std::vector<std::string>{"frame@33", "nested@35", "every40@40", "after50@50", "frame@66",
                                             "every40@80"}));
}

TEST(Clock, StoppedAndOrphanedTimersDoNotRun) {
    rt::Clock clock;
    int ticks = 0;
    auto owner = std::make_shared<rt::DisplayObject>();
    rt::TimerHandle t = clock.every(100, owner->weak(), [&] { ++ticks; });
    // Ticks fall at 100 and 200; the next would be at 300, so 250 ms gives two.
    clock.advance(250);
    EXPECT_EQ(ticks, 2);
    clock.stop(t);
    clock.advance(1000);
    EXPECT_EQ(ticks, 2);
    clock.every(100, owner->weak(), [&] { ++ticks; });
    // Drops the only strong reference. The timer holds a weak one, so it cannot keep its owner
    // alive and must end without ticking.
    owner.reset();
    clock.advance(1000);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(clock.repeatingCount(), 0);
}

TEST(Clock, RepeatingTimerStaysOnItsGridWhenTimeJumps) {
    rt::Clock clock;
    std::vector<double> at;
    clock.everyUnowned(1000, [&] { at.push_back(clock.now()); });
    clock.advance(3500);  // one slow frame: the three ticks still fall on their own times
    // Time reaches 4100, so the tick at 4000 is due. Had the timer been rescheduled from the end
    // of the slow frame at 3500, the next tick would fall at 4500 and be missed here.
    clock.advance(600);
    EXPECT_EQ(at, (std::vector<double>{1000, 2000, 3000, 4000}));
}

TEST(Tweens, EasingsStartAtZeroAndEndExactlyOnOne) {
    for (rt::Ease e : {rt::Ease::Linear, rt::Ease::QuadOut, rt::Ease::BounceOut, rt::Ease::SineIn, rt::Ease::QuintOut}) {
        EXPECT_DOUBLE_EQ(rt::ease(e, 0), 0);
        EXPECT_DOUBLE_EQ(rt::ease(e, 1), 1);
    }
    // QuadOut at one half is 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(rt::ease(rt::Ease::QuadOut, 0.5), 0.75, 1e-12);
    EXPECT_NEAR(rt::ease(rt::Ease::SineIn, 0.5), 1 - std::cos(M_PI / 4), 1e-12);
}

TEST(Tweens, TweenEndsOnItsTargetThenCallsItsCompletion) {
    TestScene scene({R"({"symbol": "Root", "frames": 1, "children": [{"name": "dot", "picture": "dot.svg"}]})"});
    rt::MovieClip& root = scene.start("Root");
    rt::DisplayObject* dot = root.child("dot");
    std::vector<std::string> log;
    // The duration is in seconds while advance takes milliseconds: 0.3 is still running after 200
    // and over after 350. The callback logs x to show that the final value is in place before
    // completion is reported.
    scene.runtime->tweens().to(*dot, 0.3, {.x = 390, .scale = 1.5, .alpha = 0.7}, rt::Ease::BounceOut, [&] {
        log.push_back("done x=" + std::to_string(int(dot->x())));
    });
    scene.runtime->advance(200);
    EXPECT_GT(dot->x(), 0);
    EXPECT_LT(dot->x(), 390);
    EXPECT_TRUE(log.empty());
    scene.runtime->advance(150);
    EXPECT_DOUBLE_EQ(dot->x(), 390);
    EXPECT_DOUBLE_EQ(dot->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(dot->alpha(), 0.7);
    EXPECT_EQ(log, (std::vector<std::string>{"done x=390"}));
    EXPECT_FALSE(scene.runtime->tweens().busy());
}

TEST(Tweens, IrisRevealGrowsToFull) {
    TestScene scene({R"({"symbol": "Root", "frames": 1, "children": [{"name": "dot", "picture": "dot.svg"}]})"});
    rt::MovieClip& root = scene.start("Root");
    rt::DisplayObject* dot = root.child("dot");
    scene.runtime->tweens().iris(*dot, 0.5);
    // The state must exist with progress 0 as soon as iris returns, before any time has passed.
    EXPECT_DOUBLE_EQ(dot->findValues<rt::IrisState>()->progress, 0);
    scene.runtime->advance(600);
    EXPECT_DOUBLE_EQ(dot->findValues<rt::IrisState>()->progress, 1);
}

}  // namespace
