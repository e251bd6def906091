/*
 * Checks how a clip's timeline runs: which frame scripts fire and in what order, how long children
 * live, how keyed placements interpolate, and what playing, jumping and leaving the stage do.
 * Scripts write to the global gLog, so a test can clear it, make one move and compare what was
 * added. Class names in the JSON reach C++ classes through the scene's registry, which must be
 * filled before start().
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/movie_clip.h"
#include "tests/runtime/test_scene.h"

namespace {

// Every script appends "<clip name>:<frame>" to one log, so that the order of scripts shows.
std::vector<std::string> gLog;

class Logged : public rt::MovieClip {
public:
    // Scripts are set for five frames although some clips have fewer. name() is read when a script
    // runs, since the name is given after construction.
    Logged() {
        for (int f = 1; f <= 5; ++f)
            setFrameScript(f, [this, f] { gLog.push_back(name() + ":" + std::to_string(f)); });
    }
};

class StopsOnFirst : public Logged {
public:
    // Logged's constructor has run by now, so this replaces its script for frame 1; frames 2 to 5
    // still just log.
    StopsOnFirst() {
        setFrameScript(1, [this] {
            gLog.push_back(name() + ":1");
            stop();
        });
    }
};

/// Frame 1 jumps straight to frame 3: the goto runs frame 3's script before it returns.
class JumpsFromFirst : public Logged {
public:
    JumpsFromFirst() {
        setFrameScript(1, [this] {
            gLog.push_back(name() + ":1");
            gotoAndStop(3);
            gLog.push_back(name() + ":after-goto");
        });
    }
};

// By span, frame 1 shows back, a and mover, frame 2 adds b, frame 3 drops a, and frame 4 keeps
// only back and mover. Going from 2 to 3 thus keeps b, while going back from 3 to 1 has to make a
// new a.
const char* kRoot = R"({"symbol": "Root", "class": "Logged", "frames": 4, "labels": {"two": 2, "four": 4},
  "children": [
    {"name": "back", "picture": "box.svg"},
    {"name": "a", "clip": "Child", "from": 1, "to": 2},
    {"name": "b", "clip": "Child", "from": 2, "to": 3},
    {"name": "mover", "picture": "dot.svg", "from": 1, "to": 4,
     "keys": [{"frame": 1, "x": 0, "alpha": 0}, {"frame": 3, "x": 100, "alpha": 1}]}
  ]})";
const char* kChild = R"({"symbol": "Child", "class": "StopsOnFirst", "frames": 2,
  "children": [{"name": "inner", "clip": "Leaf"}]})";
const char* kLeaf = R"({"symbol": "Leaf", "class": "StopsOnFirst", "frames": 3})";

// Kept apart from the gtest fixture so that table tests can build a fresh scene for each case. The
// log is global and outlives a scene, so it is cleared here.
struct TimelineScene {
    TimelineScene() : scene({kRoot, kChild, kLeaf}) {
        scene.registry.add<Logged>("Logged");
        scene.registry.add<StopsOnFirst>("StopsOnFirst");
        gLog.clear();
    }
    // The frame 1 scripts have already run when stop() is called. Logged does not stop itself, so
    // without this the root would play on at the next advance.
    rt::MovieClip& start() {
        rt::MovieClip& root = scene.start("Root");
        root.stop();
        return root;
    }
    TestScene scene;
};

struct TimelineTest : testing::Test, TimelineScene {};

TEST_F(TimelineTest, ScriptsRunParentFirstThenNewChildrenDepthFirst) {
    start();
    EXPECT_EQ(gLog, (std::vector<std::string>{"root:1", "a:1", "inner:1"}));
}

TEST_F(TimelineTest, FrameRulesTable) {
    struct Case {
        const char* what;
        int from;
        int to;
        std::vector<std::string> scripts;
    };
    const std::vector<Case> cases = {
        {"the frame already shown runs nothing", 1, 1, {}},
        {"entering a frame builds its new children, then parent, then children", 1, 2,
         {"root:2", "b:1", "inner:1"}},
        {"a kept child runs no script again", 2, 3, {"root:3"}},
        {"re-entering a span makes a new child", 3, 1, {"root:1", "a:1", "inner:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimelineScene fresh;
        rt::MovieClip& root = fresh.start();
        root.gotoAndStop(c.from);
        gLog.clear();
        root.gotoAndStop(c.to);
        EXPECT_EQ(gLog, c.scripts);
    }
}

TEST_F(TimelineTest, ChildKeepsIdentityAndValuesAcrossItsSpanAndIsDestroyedAfter) {
    struct Mark {
        int value = 0;
    };
    rt::MovieClip& root = start();
    root.gotoAndStop(2);
    rt::DisplayObject* b = root.child("b");
    ASSERT_NE(b, nullptr);
    b->values<Mark>().value = 7;
    // A weak pointer does not keep b alive, so it can tell that the tree held the last reference;
    // the plain pointer b dangles once frame 4 is entered.
    std::weak_ptr<rt::DisplayObject> weakB = b->weak();
    root.gotoAndStop(3);
    ASSERT_EQ(root.child("b"), b);
    EXPECT_EQ(b->values<Mark>().value, 7);
    root.gotoAndStop(4);
    EXPECT_EQ(root.child("b"), nullptr);
    EXPECT_TRUE(weakB.expired());
    root.gotoAndStop(2);
    ASSERT_NE(root.child("b"), nullptr);
    // findValues only looks, while values<Mark>() would make a new Mark; null shows that this b is
    // not the one marked 7.
    EXPECT_EQ(root.child("b")->findValues<Mark>(), nullptr);
}

TEST_F(TimelineTest, GotoInsideAScriptEntersTheTargetBeforeReturning) {
    // Child and Leaf both name this class, so registering another under it before start() turns a
    // and inner into jumpers.
    scene.registry.add<JumpsFromFirst>("StopsOnFirst");
    start();
    // "a" has two frames, so its jump to 3 is held at 2; "inner" has three.
    EXPECT_EQ(gLog, (std::vector<std::string>{"root:1", "a:1", "a:2", "a:after-goto", "inner:1", "inner:3",
                                              "inner:after-goto"}));
}

TEST_F(TimelineTest, StackingFollowsTheArtAndPlacementsInterpolate) {
    rt::MovieClip& root = start();
    root.gotoAndStop(2);
    std::vector<std::string> order;
    for (const auto& c : root.children()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "a", "b", "mover"}));
    rt::DisplayObject* mover = root.child("mover");
    // Frame 2 lies halfway between the keys at 1 and 3: (2 - 1) / (3 - 1) = 0.5, so x is 50 and
    // alpha 0.5. Frame 4 is past the last key and holds its 100.
    EXPECT_DOUBLE_EQ(mover->x(), 50);
    EXPECT_DOUBLE_EQ(mover->alpha(), 0.5);
    root.gotoAndStop(4);
    EXPECT_DOUBLE_EQ(mover->x(), 100);
    // Once code moves an object, the timeline leaves it alone.
    mover->setX(7);
    root.gotoAndStop(2);
    EXPECT_DOUBLE_EQ(mover->x(), 7);
}

TEST_F(TimelineTest, PlayingLoopsAndNextPrevHoldAtTheEnds) {
    rt::MovieClip& root = start();
    EXPECT_EQ(root.currentLabel(), "");
    root.gotoAndPlay("four");
    EXPECT_EQ(root.currentFrame(), 4);
    scene.runtime->advance(1000.0 / 30);
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_TRUE(root.loopedSincePlay());
    root.gotoAndStop("two");
    scene.runtime->advance(1000);
    EXPECT_EQ(root.currentFrame(), 2);
    EXPECT_EQ(root.currentLabel(), "two");
    root.gotoAndStop(3);
    EXPECT_EQ(root.currentLabel(), "two");  // nearest labelled frame before
    root.nextFrame();
    root.nextFrame();
    EXPECT_EQ(root.currentFrame(), 4);
    root.gotoAndStop(1);
    root.prevFrame();
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_FALSE(root.playing());
}

TEST_F(TimelineTest, ClipMadeByCodeRunsItsScriptsWhenItJoinsTheStage) {
    struct Case {
        const char* what;
        int sentTo;  ///< 0: left on its first frame
        std::vector<std::string> scripts;
    };
    const std::vector<Case> cases = {
        {"on its first frame: frame 1, then its child's", 0, {"made:1", "inner:1"}},
        {"sent to a frame before: only that frame's script, then its child's", 2, {"made:2", "inner:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimelineScene fresh;
        // With Logged in its place the clips no longer stop on frame 1, hence the stop() on `made`
        // below.
        fresh.scene.registry.add<Logged>("StopsOnFirst");
        rt::MovieClip& root = fresh.start();
        auto made = rt::MovieClip::create("Child", fresh.scene.art, fresh.scene.registry);
        made->stop();
        if (c.sentTo) made->gotoAndStop(c.sentTo);
        // Cleared after the goto and before the join, so a script that had already run off the
        // stage would be missing from the log and fail the case.
        gLog.clear();
        root.addChild(made, "made");
        EXPECT_EQ(gLog, c.scripts);
        gLog.clear();
        root.removeChild(made.get());
        root.addChild(made, "made");
        EXPECT_TRUE(gLog.empty()) << "scripts run once, not again on a second join";
    }
}

/// Frame 2 sends its sibling `other` to frame 2 and plays it on.
class SendsSibling : public rt::MovieClip {
public:
    SendsSibling() {
        setFrameScript(2, [this] {
            // Keeps the sender from looping round to frame 2 and sending again.
            stop();
            if (auto* other = parent()->childAs<rt::MovieClip>("other")) other->gotoAndPlay(2);
        });
    }
};

TEST(TimelineTick, ClipSentToAFrameByAnotherScriptShowsThatFrameBeforePlayingOn) {
    TestScene scene({R"({"symbol": "Root", "frames": 1, "children": [
                          {"name": "sender", "clip": "Sender"}, {"name": "other", "clip": "Other"}]})",
                     R"({"symbol": "Sender", "class": "SendsSibling", "frames": 3})",
                     R"({"symbol": "Other", "class": "Logged", "frames": 5})"});
    scene.registry.add<SendsSibling>("SendsSibling");
    scene.registry.add<Logged>("Logged");
    rt::MovieClip& root = scene.start("Root");
    root.stop();
    auto* other = root.childAs<rt::MovieClip>("other");
    ASSERT_NE(other, nullptr);
    other->gotoAndPlay(4);  // playing, and after the sender in the stage's order
    gLog.clear();
    scene.runtime->advance(1000.0 / 30);  // the sender plays into frame 2 and sends `other` to 2
    // Were `other` also advanced in the tick that sends it, it would show 3 here and log other:3
    // too early.
    EXPECT_EQ(other->currentFrame(), 2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"other:2"}));
    scene.runtime->advance(1000.0 / 30);
    EXPECT_EQ(other->currentFrame(), 3);
    EXPECT_EQ(gLog, (std::vector<std::string>{"other:2", "other:3"}));
}

/// A clip whose own frame script takes it off the stage.
class RemovesItself : public rt::MovieClip {
public:
    RemovesItself() {
        // The removal can end the clip's life, so the script touches nothing of it afterwards.
        setFrameScript(2, [this] { parent()->removeChild(this); });
    }
};

TEST(TimelineDestruction, ClipDestroyedByItsOwnFrameScriptWithPendingTimerAndTween) {
    TestScene scene({R"({"symbol": "Root", "frames": 1, "children": [{"name": "k", "clip": "Kid"}]})",
                     R"({"symbol": "Kid", "class": "RemovesItself", "frames": 3,
                         "children": [{"picture": "dot.svg"}]})"});
    scene.registry.add<RemovesItself>("RemovesItself");
    rt::MovieClip& root = scene.start("Root");
    auto* kid = root.childAs<rt::MovieClip>("k");
    ASSERT_NE(kid, nullptr);
    bool called = false, tweenDone = false;
    scene.runtime->clock().after(500, kid->weak(), [&] { called = true; });
    scene.runtime->tweens().to(*kid, 1.0, {.x = 100}, rt::Ease::QuadOut, [&] { tweenDone = true; });
    std::weak_ptr<rt::DisplayObject> weakKid = kid->weak();
    // The clip leaves at its first frame step, well before the timer's 500, and the advance runs
    // on past that, so a callback that outlived the clip would be seen.
    scene.runtime->advance(2000);  // it plays into frame 2 and removes itself
    EXPECT_TRUE(weakKid.expired());
    EXPECT_FALSE(called);
    EXPECT_FALSE(tweenDone);
    EXPECT_FALSE(scene.runtime->tweens().busy());
}

}  // namespace
