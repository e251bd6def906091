/*
 * Exercises the text command driver: a line goes in, a JSON reply comes out, and the scene behind
 * it changes. The fixture builds a small stage with two buttons, a panel and a text field, then
 * wraps its runtime in a Driver. Most tests send single lines through execute, while the session
 * test feeds a whole stream through run. State carries over between the commands of a test, so
 * click counts, positions and the clock depend on the lines before.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "runtime/driver.h"
#include "tests/runtime/test_scene.h"

namespace {

using nlohmann::json;

/// A button that counts its clicks and a panel that plays once through and stops.
class Panel : public rt::MovieClip {
public:
    // Frame 1 stops the clip, so it rests there until something sends it on; played from frame 2,
    // it runs until frame 10 stops it again.
    Panel() {
        setFrameScript(1, [this] { stop(); });
        setFrameScript(10, [this] { stop(); });
    }
};

// The second button has no name and is the second child, so it is reachable as instance2.
// Positions matter to the tests, which work out tap points from them.
const char* kRoot = R"({"symbol": "Root", "frames": 2, "labels": {"menu": 2}, "children": [
    {"name": "btn", "clip": "Button", "x": 100, "y": 100},
    {"clip": "Button", "x": 300, "y": 100},
    {"name": "panel", "clip": "PanelArt", "x": 0, "y": 300},
    {"name": "entry", "text": {"width": 100, "height": 20}, "editable": true, "x": 500, "y": 10}
  ]})";
const char* kButton = R"({"symbol": "Button", "children": [{"name": "face", "picture": "box.svg"}]})";
// The class differs from the symbol on purpose: the registry finds the C++ type by "Panel", while
// the root places the clip by "PanelArt".
const char* kPanel = R"({"symbol": "PanelArt", "class": "Panel", "frames": 10,
  "children": [{"name": "w1", "picture": "dot.svg"}]})";

struct DriverTest : testing::Test {
    DriverTest() : scene({kRoot, kButton, kPanel}) {
        // Registration has to come before start, which builds the instances and needs to know the
        // class by then.
        scene.registry.add<Panel>("Panel");
        rt::MovieClip& root = scene.start("Root");
        // Root has two frames; stopping it keeps the playhead on frame 1 while commands advance
        // time.
        root.stop();
        root.child("btn")->on(rt::EventType::Click, "count", [this](const rt::Event&) { ++clicks; });
        driver = std::make_unique<rt::Driver>(*scene.runtime);
        driver->setStateFields([this] { return json{{"clicks", clicks}}; });
    }
    json run(const std::string& line) { return driver->execute(line); }
    // Declared before driver so that it is destroyed after it: the driver works on the runtime
    // this scene owns.
    TestScene scene;
    std::unique_ptr<rt::Driver> driver;
    int clicks = 0;
};

TEST_F(DriverTest, SelectorsAndPaths) {
    // The @ form picks an object by class, and the rest of the selector goes down by child name.
    // The reply gives the plain path from the root.
    EXPECT_EQ(run("query @Panel.w1")["path"], "panel.w1");
    EXPECT_EQ(run("query root")["path"], "root");
    EXPECT_EQ(run("query instance2")["class"], "Button");  // generated names are usable selectors
    json found = run("find face");
    EXPECT_EQ(found["paths"], json::array({"btn.face", "instance2.face"}));
    json q = run("query panel");
    EXPECT_EQ(q["frame"], 1);
    EXPECT_EQ(q["frames"], 10);
    EXPECT_EQ(q["label"], nullptr);
    // The panel stands at (0, 300) and holds only the dot, which makes the box 10 by 10.
    EXPECT_EQ(q["bounds"], json::array({0, 300, 10, 10}));
}

TEST_F(DriverTest, TapHitsWhatLiesOnTopAndReportsIt) {
    json r = run("tap btn");
    EXPECT_TRUE(r["ok"]);
    // The tap lands on the middle of the bounds: the button is at (100, 100) and its box is 40 by
    // 20, which gives (120, 110).
    EXPECT_EQ(r["at"], json::array({120, 110}));
    EXPECT_EQ(r["target"], "btn");
    EXPECT_EQ(run("state")["fields"]["clicks"], 1);
    EXPECT_EQ(run("press 5 5")["target"], nullptr);
}

TEST_F(DriverTest, ErrorsNameWhatWasWrong) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"jump", "unknown command \"jump\""},
        {"tap nowhere", "no object at \"nowhere\""},
        {"wait soon", "MS must be a number"},
        {"press 1", "usage: press X Y"},
        {"type hello", "no text field has focus"},
        {"app sleep", "usage: app activate|deactivate"},
    };
    for (const Case& c : cases) {
        json r = run(c.line);
        EXPECT_FALSE(r["ok"]) << c.line;
        EXPECT_NE(r["error"].get<std::string>().find(c.error), std::string::npos) << r["error"];
    }
    scene.find("btn")->setVisible(false);
    EXPECT_NE(run("tap btn")["error"].get<std::string>().find("not visible"), std::string::npos);
}

// Besides the sign and the upper limit, NaN and the infinities need refusing on their own, since
// they parse as numbers. Zero and fractions of a millisecond are accepted.
TEST_F(DriverTest, TimesMustBeFiniteNotNegativeAndBounded) {
    const char* refused[] = {"wait nan", "wait inf", "wait -inf", "wait -1", "wait 1e308", "wait 3600001",
                             "settle nan", "settle -5", "settle 1e308", "press nan 5", "move 5 inf"};
    for (const char* line : refused) {
        json r = run(line);
        EXPECT_FALSE(r["ok"]) << line;
    }
    EXPECT_EQ(run("state")["time"], 0) << "a refused time leaves the clock alone";
    EXPECT_EQ(run("wait 0")["time"], 0);
    EXPECT_EQ(run("wait 250.5")["time"], 250.5);
    EXPECT_TRUE(run("settle 0")["ok"]);
}

TEST_F(DriverTest, TapRefusesAnObjectCoveredOrOffTheStage) {
    // Button mode is what gets them listed as touchable. The list holds only buttons that a tap
    // would reach, so it shrinks below as one is covered or moved away.
    for (const char* button : {"btn", "instance2"}) scene.find(button)->setButtonMode(true);
    EXPECT_EQ(run("touchables")["paths"], json::array({"btn", "instance2"}));
    // The unnamed button, placed later, now lies over btn.
    scene.find("instance2")->setPosition(100, 100);
    EXPECT_EQ(run("touchables")["paths"], json::array({"instance2"}));
    json covered = run("tap btn");
    EXPECT_FALSE(covered["ok"]);
    EXPECT_NE(covered["error"].get<std::string>().find("covered at (120, 110) by instance2"), std::string::npos)
        << covered["error"];
    EXPECT_FALSE(run("query btn")["touchable"]);
    EXPECT_EQ(run("state")["fields"]["clicks"], 0) << "nothing was touched";

    scene.find("instance2")->setPosition(300, 100);
    // With the box 20 high, the tap point is at -524 + 10 = -514, above the stage.
    scene.find("btn")->setPosition(100, -524);
    json off = run("tap btn");
    EXPECT_NE(off["error"].get<std::string>().find("(120, -514), is off the stage"), std::string::npos) << off["error"];
    EXPECT_EQ(run("touchables")["paths"], json::array({"instance2"}));

    // A part of a button that takes its children's touches is tapped through the button.
    scene.find("btn")->setPosition(100, 100);
    scene.find("btn")->setMouseChildren(false);
    // The face lies inside btn, which now takes the touch itself. The driver must accept this as a
    // hit and not report the face as covered. This is also the first click of the test to arrive.
    EXPECT_EQ(run("tap btn.face")["target"], "btn");
    EXPECT_EQ(run("state")["fields"]["clicks"], 1);
}

TEST_F(DriverTest, SessionEndToEnd) {
    // Typing into a focused field, waiting, settling a clip that plays towards its stop, and quitting.
    std::istringstream in("press 510 15\ntype ab c\nquery entry\nwait 100\nquery panel\n"
                          "settle\nquery panel\nstate\nquit\nstate\n");
    scene.find("panel")->setName("panel");
    // Starting on frame 2 skips the stop on frame 1, so the panel is still moving after the 100 ms
    // wait and settle has something to wait for.
    static_cast<rt::MovieClip*>(scene.find("panel"))->gotoAndPlay(2);
    std::ostringstream out;
    driver->run(in, out);
    std::vector<json> replies;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
    // There is one reply per command up to and including quit. The state line after it must stay
    // unanswered.
    ASSERT_EQ(replies.size(), 9u);  // nothing after quit
    EXPECT_EQ(replies[2]["text"], "ab c");
    EXPECT_EQ(replies[3]["time"], 100);
    EXPECT_TRUE(replies[4]["playing"]);
    EXPECT_TRUE(replies[5]["settled"]);
    // Settle let time run until the script on frame 10 stopped the panel.
    EXPECT_EQ(replies[6]["frame"], 10);
    EXPECT_FALSE(replies[6]["playing"]);
    EXPECT_TRUE(replies[7]["input"]);
    EXPECT_EQ(replies[8], json({{"ok", true}}));
}

}  // namespace
