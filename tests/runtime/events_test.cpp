/*
 * Drives the stage with pointer presses, moves and releases and checks which objects hear of them,
 * in what order, and how button look and hand cursor follow. The scene's listeners append a line
 * to a shared log, so most routing checks compare that log with an expected list. Down and click
 * are logged on the three buttons but up only on the stage, so an up line shows that the event
 * bubbled all the way or that nothing was hit. Tests may change the objects first, but must do so
 * before the tap whose log they check.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/runtime/test_scene.h"

namespace {

// Two buttons side by side and a panel whose picture covers the right one.
//   left  (x 0..40)     right (x 100..140)   cover (x 120..160), on top
const char* kRoot = R"({"symbol": "Root", "frames": 1, "children": [
    {"name": "left", "clip": "Button", "x": 0, "y": 0},
    {"name": "right", "clip": "Button", "x": 100, "y": 0},
    {"name": "cover", "clip": "Button", "x": 120, "y": 0}
  ]})";
// The picture is a child named face, yet the log names the button as target: a touch on a picture
// counts for the clip that holds it.
const char* kButton = R"({"symbol": "Button", "frames": 1, "children": [{"name": "face", "picture": "box.svg"}]})";

// Kept apart from the gtest fixture so that a test can also build fresh scenes of its own. The
// listeners capture this, so an EventsScene has to stay where it was built.
struct EventsScene {
    EventsScene() : scene({kRoot, kButton}), root(scene.start("Root")) {
        for (const char* name : {"left", "right", "cover"}) listen(name);
        // When no object lies under the point the stage itself is the target, which is logged as
        // "nothing".
        scene.runtime->stage().on(rt::EventType::TouchUp, "log", [this](const rt::Event& e) {
            log.push_back("stage up from " + (e.target == &scene.runtime->stage() ? std::string("nothing")
                                                                                  : e.target->name()));
        });
    }
    void listen(const std::string& name) {
        rt::DisplayObject* obj = root.child(name);
        for (auto type : {rt::EventType::TouchDown, rt::EventType::Click})
            obj->on(type, "log", [this, name, type](const rt::Event& e) {
                log.push_back(name + (type == rt::EventType::Click ? " click" : " down") + " target " +
                              e.target->name());
            });
    }
    void tapAt(double x, double y) {
        scene.runtime->stage().pressAt({x, y});
        scene.runtime->stage().releaseAt({x, y});
    }
    // Must be declared before root: members are initialised in this order, and root refers to the
    // clip that scene.start returns.
    TestScene scene;
    rt::MovieClip& root;
    std::vector<std::string> log;
};

// Inheriting the scene lets tests use root, log and tapAt directly; gtest builds a new fixture for
// each test, so the log starts empty.
struct EventsTest : testing::Test, EventsScene {};

TEST_F(EventsTest, TouchGoesToTheTopmostObjectAndBubbles) {
    tapAt(130, 10);  // right and cover overlap here; cover is on top
    // The up event finishes its way to the stage before the click is sent, and right hears nothing
    // although it lies under the same point.
    EXPECT_EQ(log, (std::vector<std::string>{"cover down target cover", "stage up from cover",
                                             "cover click target cover"}));
}

TEST_F(EventsTest, RoutingTable) {
    struct Case {
        const char* what;
        std::function<void(EventsScene&)> setup;
        double x;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a clip that keeps its children's touches is the target itself",
         [](EventsScene& t) { t.root.child("left")->setMouseChildren(false); }, 10,
         {"left down target left", "stage up from left", "left click target left"}},
        {"switched off for itself and its children, the touch passes to what lies below",
         [](EventsScene& t) {
             // Both switches are needed: with only setMouseChildren(false), as in the first row,
             // the clip would still be a target itself.
             t.root.child("cover")->setMouseEnabled(false);
             t.root.child("cover")->setMouseChildren(false);
         },
         130, {"right down target right", "stage up from right", "right click target right"}},
        {"an invisible object takes no touch", [](EventsScene& t) { t.root.child("cover")->setVisible(false); }, 130,
         {"right down target right", "stage up from right", "right click target right"}},
        {"the input lock on the main timeline turns every touch off",
         [](EventsScene& t) {
             // The point at x 10 lies on left, whose own settings are untouched; switching off the
             // parent is enough to shut it out.
             t.root.setMouseEnabled(false);
             t.root.setMouseChildren(false);
         },
         10, {"stage up from nothing"}},
        {"nothing under the point reaches only the stage", [](EventsScene&) {}, 300, {"stage up from nothing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row keeps the settings and log lines of one row out of the next.
        EventsScene t;
        c.setup(t);
        t.tapAt(c.x, 10);
        EXPECT_EQ(t.log, c.expected);
    }
}

TEST_F(EventsTest, StoppedEventGoesNoFurtherUp) {
    // Stopping the up event keeps it from the stage's listener, so its log line is missing, but
    // the click is a separate event and still arrives.
    root.child("cover")->on(rt::EventType::TouchUp, "keep", [](const rt::Event& e) { e.stopPropagation(); });
    tapAt(130, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"cover down target cover", "cover click target cover"}));
}

TEST_F(EventsTest, ZeroScaledObjectTakesNoTouch) {
    // A scale of 0 has no inverse, so no stage point maps back into cover; the touch has to fall
    // through to right.
    root.child("cover")->setScale(0);
    tapAt(130, 10);
    EXPECT_EQ(log.front(), "right down target right");
}

TEST_F(EventsTest, ClickOnlyWhenDownAndUpHitTheSameObject) {
    scene.runtime->stage().pressAt({10, 10});
    // x 110 lies on right but short of cover, which starts at 120. The up goes to the object under
    // the release, and neither button gets a click.
    scene.runtime->stage().releaseAt({110, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"left down target left", "stage up from right"}));
}

TEST_F(EventsTest, AHeldButtonShowsThePressLookOverItsOwnFiltersUntilTheRelease) {
    rt::DisplayObject* left = root.child("left");
    rt::DisplayObject* right = root.child("right");
    left->setButtonMode(true);
    const rt::GlowFilter own{.color = 0x00FF00};
    left->setFilters({own});
    // Recognises the press look by an inner glow in kPressLook's colour, so the button's own green
    // glow can be present beside it.
    auto hasPressLook = [](const rt::DisplayObject& o) {
        return std::any_of(o.filters().begin(), o.filters().end(), [](const rt::Filter& f) {
            auto* glow = std::get_if<rt::GlowFilter>(&f);
            return glow && glow->inner && glow->color == rt::kPressLook.color;
        });
    };
    rt::Stage& stage = scene.runtime->stage();
    stage.pressAt({10, 10});  // on the button's picture: the button is held
    EXPECT_TRUE(left->held());
    EXPECT_TRUE(hasPressLook(*left));
    EXPECT_EQ(left->filters().size(), 2u) << "its own glow stays under the press look";
    left->setFilters({});  // code changing its look while held keeps the press look
    EXPECT_TRUE(hasPressLook(*left));
    stage.releaseAt({110, 10});  // released elsewhere: held no more
    EXPECT_FALSE(left->held());
    // Empty, without the green glow: the release must keep the filters set during the hold, not
    // bring back those from the time of the press.
    EXPECT_TRUE(left->filters().empty());

    stage.pressAt({110, 10});  // not a button: nothing is held
    EXPECT_FALSE(right->held() || hasPressLook(*right));
    stage.releaseAt({110, 10});
    stage.pressAt({10, 10});
    // The pointer left must not be used after this, as removal can destroy the object. The release
    // that follows only has to complete without it.
    root.removeChild(left);  // a held button that goes away is simply forgotten
    stage.releaseAt({10, 10});
}

TEST_F(EventsTest, AttachingTheSameListenerTwiceChangesNothing) {
    int calls = 0;
    rt::DisplayObject* left = root.child("left");
    // A listener is identified by event type and key, so the second round adds nothing and one tap
    // counts 1, not 2.
    for (int i = 0; i < 2; ++i) left->on(rt::EventType::Click, "count", [&](const rt::Event&) { ++calls; });
    tapAt(10, 10);
    EXPECT_EQ(calls, 1);
    left->off(rt::EventType::Click, "count");
    tapAt(10, 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventsTest, ObjectDestroyedByItsOwnHandlerDuringDispatch) {
    rt::DisplayObject* left = root.child("left");
    std::weak_ptr<rt::DisplayObject> weakLeft = left->weak();
    int laterCalls = 0;
    left->on(rt::EventType::TouchDown, "remove", [this](const rt::Event& e) {
        // Detaches the object while its own listeners are running. The dispatch must still reach
        // "later" and then root, and let go of the object once it is over.
        root.removeChild(e.currentTarget);
    });
    left->on(rt::EventType::TouchDown, "later", [&](const rt::Event&) { ++laterCalls; });
    root.on(rt::EventType::TouchDown, "bubbled", [&](const rt::Event&) { log.push_back("root saw it"); });
    tapAt(10, 10);
    EXPECT_TRUE(weakLeft.expired());
    EXPECT_EQ(laterCalls, 1);  // listeners of one dispatch all run
    EXPECT_NE(std::find(log.begin(), log.end(), "root saw it"), log.end());
    // The pressed object is gone by the time of the release, so no click may be sent to it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "left click target left"), 0);
}

TEST_F(EventsTest, PointerPositionsAndCoordinateConversion) {
    rt::DisplayObject* right = root.child("right");
    right->setScale(2);
    scene.runtime->stage().moveTo({120, 10});
    // With right at x 100 and scale 2, stage x 120 is (120 - 100) / 2 = 10 in its own coordinates;
    // the next line goes back, 100 + 10 * 2 = 120.
    EXPECT_DOUBLE_EQ(right->pointerPosition().x, 10);
    EXPECT_DOUBLE_EQ(right->localToGlobal({10, 5}).x, 120);
    // Measured before the rotation, since a quarter turn would swap width and height; 40 * 2 gives
    // 80.
    rt::Rect b = right->stageBounds();
    EXPECT_DOUBLE_EQ(b.width, 80);
    right->setRotation(270);
    // Angles are brought into the half turn either side of zero: 270 - 360 = -90.
    EXPECT_DOUBLE_EQ(right->rotation(), -90);
}

// The hand cursor's answer is kept until the pointer moves, something drawn changes or a touch setting does;
// each step must show in the answer that follows it.
TEST_F(EventsTest, HandCursorFollowsThePointerTheSceneAndTheTouchSettings) {
    rt::Stage& stage = scene.runtime->stage();
    root.child("left")->setButtonMode(true);
    stage.moveTo({10, 10});
    EXPECT_TRUE(stage.handCursor());
    // Asked again with nothing changed, so the kept answer has to agree with the first.
    EXPECT_TRUE(stage.handCursor());
    root.child("left")->setButtonMode(false);
    EXPECT_FALSE(stage.handCursor()) << "button mode taken off";
    root.child("left")->setButtonMode(true);
    root.child("left")->setMouseEnabled(false);
    root.child("left")->setMouseChildren(false);
    EXPECT_FALSE(stage.handCursor()) << "the button takes no touches";
    // Children's touches stay off; the button as a target of its own is enough for the hand.
    root.child("left")->setMouseEnabled(true);
    EXPECT_TRUE(stage.handCursor());
    root.child("left")->setX(300);
    EXPECT_FALSE(stage.handCursor()) << "the button moved away from under the pointer";
    // The button now covers x 300 to 340, so 310 is on it again.
    stage.moveTo({310, 10});
    EXPECT_TRUE(stage.handCursor()) << "the pointer followed it";
    root.child("left")->setVisible(false);
    EXPECT_FALSE(stage.handCursor()) << "hidden";
    // Shown again first, so that being hidden is no longer a reason for the answer after the
    // removal.
    root.child("left")->setVisible(true);
    root.removeChild(root.child("left"));
    EXPECT_FALSE(stage.handCursor()) << "taken off the stage";
}

}  // namespace
