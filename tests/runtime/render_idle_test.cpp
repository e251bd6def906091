// The renderer's work between frames: rasterising the pictures of hidden
// objects before they are shown, within the time given, and the one smooth
// frame drawn after a scaled or turned picture comes to rest.
#include <chrono>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "runtime/render/renderer.h"
#include "runtime/text_field.h"
#include "tests/runtime/test_scene.h"

namespace {

using std::chrono::steady_clock;

struct RenderIdle : testing::Test {
    TestScene scene{{R"({"symbol": "Root", "frames": 1, "children": [{"name": "shown", "picture": "box.svg"}]})"}};
    rt::Renderer renderer{scene.art, 800, 480};
    rt::MovieClip& root = scene.start("Root");
    rt::Stage& stage = scene.runtime->stage();
    steady_clock::time_point past = steady_clock::now() - std::chrono::seconds(1);
    steady_clock::time_point later = steady_clock::now() + std::chrono::seconds(10);

    rt::Picture& addHidden(const char* file) {
        auto p = std::make_shared<rt::Picture>(file, 30, 30);
        p->setVisible(false);
        root.addChild(p);
        return *p;
    }
};

TEST_F(RenderIdle, HiddenPicturesAreRasterisedWithinTheTimeGivenAndThenAreReady) {
    renderer.render(stage);
    EXPECT_TRUE(renderer.prepare(stage, past)) << "what is shown was drawn: nothing is left to start";
    addHidden("dot.svg");
    EXPECT_FALSE(renderer.prepare(stage, past)) << "no time: the hidden picture waits";
    EXPECT_TRUE(renderer.prepare(stage, later));
    EXPECT_TRUE(renderer.prepare(stage, past)) << "ready, nothing to start again";
    // The same picture at another scale is another bitmap.
    addHidden("dot.svg").setScale(3);
    EXPECT_FALSE(renderer.prepare(stage, past));
}

TEST_F(RenderIdle, AScaledPictureIsDrawnOnceMoreAfterItStopsScaling) {
    rt::DisplayObject* shown = root.child("shown");
    ASSERT_NE(shown, nullptr);
    shown->setScale(1.3);
    ASSERT_TRUE(renderer.render(stage));
    shown->setScale(1.4);
    ASSERT_TRUE(renderer.render(stage));
    EXPECT_TRUE(renderer.render(stage)) << "at rest: one smooth frame";
    EXPECT_FALSE(renderer.render(stage)) << "then nothing changed";
}

// The idle warming looks at the tree again only after a change that can alter which pictures are drawn or
// at which scale; a move, a fade or a text (the play clock's tick) leaves it alone.
TEST_F(RenderIdle, OnlyChangesOfPicturesOrTheirScaleMakeTheWarmingLookAgain) {
    auto field = std::make_shared<rt::TextField>();
    root.addChild(field);
    rt::Picture& hidden = addHidden("dot.svg");
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool looksAgain;
    };
    const Case cases[] = {
        {"text", [&] { field->setText("00:01"); }, false},
        {"move", [&] { hidden.setX(40); }, false},
        {"fade", [&] { hidden.setAlpha(0.5); }, false},
        {"scale", [&] { hidden.setScale(2); }, true},
        {"turn", [&] { hidden.setRotation(30); }, true},
        {"shown", [&] { hidden.setVisible(true); }, true},
        {"new child", [&] { addHidden("box.svg"); }, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(renderer.prepare(stage, later));
        uint64_t drawn = stage.revision(), pictures = stage.pictureRevision();
        c.apply();
        EXPECT_GT(stage.revision(), drawn) << c.change << ": the frame is drawn again";
        EXPECT_EQ(stage.pictureRevision() > pictures, c.looksAgain) << c.change;
    }
}

}  // namespace
