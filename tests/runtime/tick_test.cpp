// Which clips a tick advances and whose EnterFrame listeners it runs, and in
// what order, when the tree, the playing clips or the listeners change between
// ticks or in a frame script during one. The stage keeps these lists from tick
// to tick, so each case is a change that the lists must follow.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/movie_clip.h"
#include "tests/runtime/test_scene.h"

namespace {

std::vector<std::string> gLog;
/// Runs in the script of the second frame of the clip named "a".
std::function<void()> gOnAFrame2;

/// Logs "<name>:<frame>" for each frame it enters.
class LogsFrames : public rt::MovieClip {
public:
    LogsFrames() {
        for (int f = 1; f <= 5; ++f)
            setFrameScript(f, [this, f] {
                gLog.push_back(name() + ":" + std::to_string(f));
                if (f == 2 && name() == "a" && gOnAFrame2) gOnAFrame2();
            });
    }
};

struct TickScene {
    TickScene()
        : scene({R"({"symbol": "Root", "frames": 1, "children": [
                      {"name": "a", "clip": "Kid"}, {"name": "b", "clip": "Kid"}, {"name": "c", "clip": "Kid"}]})",
                 R"({"symbol": "Kid", "class": "LogsFrames", "frames": 5})"}) {
        scene.registry.add<LogsFrames>("LogsFrames");
        root = &scene.start("Root");
        root->stop();
        for (const char* n : {"a", "b", "c"}) clip(n).stop();
        tick();  // the stage has gathered its lists: nothing plays
    }
    rt::MovieClip& clip(const std::string& n) { return *root->childAs<rt::MovieClip>(n); }
    void tick() { scene.runtime->advance(1000.0 / 30); }
    void logEnterFrame(rt::DisplayObject& o) {
        o.on(rt::EventType::EnterFrame, "log", [&o](const rt::Event&) { gLog.push_back(o.name() + ":enter"); });
    }
    TestScene scene;
    rt::MovieClip* root = nullptr;
};

struct TickCase {
    const char* what;
    std::function<void(TickScene&)> before;     // between ticks, before the first
    std::function<void(TickScene&)> onAFrame2;  // in a's script of frame 2, in the first tick
    std::vector<std::string> first, second;     // the logs of the next two ticks
};

TEST(Tick, FollowsChangesToTheTreeThePlayingClipsAndTheListeners) {
    const std::vector<TickCase> cases = {
        {"a stopped clip played between ticks advances", [](TickScene& s) { s.clip("b").play(); }, nullptr,
         {"b:2"}, {"b:3"}},
        {"clips advance in their new stacking order",
         [](TickScene& s) {
             for (const char* n : {"a", "b", "c"}) s.clip(n).play();
             s.root->moveToTop(&s.clip("a"));
         },
         nullptr, {"b:2", "c:2", "a:2"}, {"b:3", "c:3", "a:3"}},
        {"a clip removed by an earlier clip's script is not advanced",
         [](TickScene& s) {
             s.clip("a").play();
             s.clip("c").play();
         },
         [](TickScene& s) { s.root->removeChild(&s.clip("c")); }, {"a:2"}, {"a:3"}},
        {"a clip started by a script in the tick plays from the next",
         [](TickScene& s) { s.clip("a").play(); }, [](TickScene& s) { s.clip("c").play(); }, {"a:2"},
         {"a:3", "c:2"}},
        {"a listener added by a script in the tick runs in that tick",
         [](TickScene& s) { s.clip("a").play(); }, [](TickScene& s) { s.logEnterFrame(s.clip("c")); },
         {"a:2", "c:enter"}, {"a:3", "c:enter"}},
        {"a listener added between ticks runs", [](TickScene& s) { s.logEnterFrame(s.clip("b")); }, nullptr,
         {"b:enter"}, {"b:enter"}},
        {"a playing clip added between ticks advances",
         [](TickScene& s) {
             s.root->addChild(rt::MovieClip::create("Kid", s.scene.art, s.scene.registry), "d");
         },
         nullptr, {"d:2"}, {"d:3"}},
        {"a clip stopped by a script in the tick is not advanced",
         [](TickScene& s) {
             s.clip("a").play();
             s.clip("b").play();
         },
         [](TickScene& s) { s.clip("b").stop(); }, {"a:2"}, {"a:3"}},
        {"a clip moved under a stopped parent that is off the stage is not advanced",
         [](TickScene& s) {
             s.clip("a").play();
             s.clip("b").play();
         },
         [](TickScene& s) {
             auto holder = std::make_shared<rt::MovieClip>();
             holder->addChild(s.clip("b").shared_from_this(), "b");
             s.root->values<std::shared_ptr<rt::MovieClip>>() = holder;  // kept alive off the stage
         },
         {"a:2"}, {"a:3"}},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.what);
        TickScene s;
        if (c.before) c.before(s);
        gOnAFrame2 = c.onAFrame2 ? std::function<void()>([&] { c.onAFrame2(s); }) : nullptr;
        gLog.clear();
        s.tick();
        EXPECT_EQ(gLog, c.first);
        gOnAFrame2 = nullptr;
        gLog.clear();
        s.tick();
        EXPECT_EQ(gLog, c.second);
    }
}

// A front end rests while frames would change nothing; each case is one thing that a frame would change.
TEST(Tick, FramesAreIdleOnlyWhileNothingPlaysListensOrTweens) {
    struct Case {
        const char* what;
        std::function<void(TickScene&)> change;
        bool idle;
    };
    const std::vector<Case> cases = {
        {"everything stopped", [](TickScene&) {}, true},
        {"a clip of five frames plays", [](TickScene& s) { s.clip("b").play(); }, false},
        {"a clip of one frame plays",
         [](TickScene& s) {
             auto one = std::make_shared<rt::MovieClip>();
             one->play();
             s.root->addChild(one, "one");
         },
         true},
        {"a playing clip off the stage",
         [](TickScene& s) {
             rt::MovieClip& c = s.clip("c");
             auto held = c.shared_from_this();
             s.root->removeChild(&c);
             c.play();
             s.root->values<std::shared_ptr<rt::DisplayObject>>() = held;
         },
         true},
        {"an EnterFrame listener", [](TickScene& s) { s.logEnterFrame(s.clip("a")); }, false},
        {"an EnterFrame listener taken off again",
         [](TickScene& s) {
             s.logEnterFrame(s.clip("a"));
             s.tick();
             s.clip("a").off(rt::EventType::EnterFrame, "log");
         },
         true},
        {"a tween runs", [](TickScene& s) { s.scene.runtime->tweens().to(s.clip("a"), 0.5, {.x = 50}); }, false},
        {"a hook after each step", [](TickScene& s) { s.scene.runtime->setAfterStep([] {}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TickScene s;
        c.change(s);
        EXPECT_EQ(s.scene.runtime->framesIdle(), c.idle);
    }
}

// The game checks its progress after every step; the hook must see what input, a frame and a timer did.
TEST(Tick, TheAfterStepHookRunsAfterInputFramesAndTimers) {
    TickScene s;
    rt::Runtime& runtime = *s.scene.runtime;
    std::vector<std::string> seen;
    std::string changedBy;
    runtime.setAfterStep([&] {
        if (!changedBy.empty()) seen.push_back(changedBy);
        changedBy.clear();
    });
    runtime.stage().on(rt::EventType::AppDeactivate, "by input", [&](const rt::Event&) { changedBy = "input"; });
    runtime.input().push({.kind = rt::InputKind::Deactivate});
    runtime.processInput();
    EXPECT_EQ(seen, std::vector<std::string>{"input"});
    s.clip("a").setFrameScript(2, [&] { changedBy = "frame"; });
    s.clip("a").play();
    s.tick();
    runtime.clock().afterUnowned(5, [&] { changedBy = "timer"; });
    runtime.advance(10);
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "frame", "timer"}));
}

}  // namespace
