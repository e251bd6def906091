// The snow effect on a small runtime: the layer table, how flakes move and
// wrap, the wind and gravity glide, resizing, and the slide show's timing,
// fade, fit and snapshot. Frames are driven through the runtime's clock.
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/product.h"
#include "game/effects/snow_effect.h"
#include "runtime/stage.h"
#include "tests/runtime/test_scene.h"

namespace fs = std::filesystem;
using game::SlideEntry;
using game::SnowEffect;

namespace {

// Hand-worked numbers further down, such as the start points 479 and 810 or the picture scale 2.4,
// hold for an 800 x 480 stage and must be redone if the product's size changes.
constexpr int kWidth = app::kProduct.stage.width, kHeight = app::kProduct.stage.height;

// Returns copies, so a result taken before a frame can be compared with one taken after it. The
// const view picks the read-only overload of positions().
std::vector<std::vector<rt::SpritePosition>> allPositions(SnowEffect& snow) {
    std::vector<std::vector<rt::SpritePosition>> layers;
    for (int d = 0; d < SnowEffect::kLayerCount; ++d) layers.push_back(std::as_const(snow.flakes(d)).positions());
    return layers;
}

void writeSvg(const fs::path& path, int width, int height) {
    std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
                        << "\"><rect width=\"" << width << "\" height=\"" << height << "\" fill=\"#2a6\"/></svg>";
}

// The surface is left unpainted, since the tests look at the picture's size and not at its pixels.
void writePng(const fs::path& path, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// Null covers a missing holder, an empty one, one with several children and a child that is not a
// picture, so the tests can use it to check that nothing is shown.
const rt::Picture* pictureIn(const rt::DisplayObject* holder) {
    return holder && holder->numChildren() == 1 ? dynamic_cast<const rt::Picture*>(holder->childAt(0)) : nullptr;
}

/// The snapshot's bitmap on the still picture `bgLoader`.
const rt::MovieClip* snapshotOf(const SnowEffect& snow) {
    // A missing bgLoader, or one without a "bitmap" clip, gives null, which pictureIn accepts in
    // turn.
    return snow.bgLoader() ? dynamic_cast<const rt::MovieClip*>(snow.bgLoader()->child("bitmap")) : nullptr;
}

class SnowEffectTest : public testing::Test {
protected:
    void SetUp() override { root.addChild(snow, "snow"); }

    // Tests call this again after changing parameters, and the layers are then rebuilt from the
    // new values.
    void setUpSnow() { snow->setComponentInspectorSetting(false); }
    /// Runs exactly `n` frames, with whatever else falls due between them.
    void runFrames(int n) {
        // The target is relative to the frames already run. Stepping the clock by 1 lets the loop
        // stop as soon as the count is reached instead of running past it.
        uint64_t end = scene.runtime->frameCount() + n;
        while (scene.runtime->frameCount() < end) scene.runtime->advance(1);
    }
    /// Lets a pending picture load deliver its outcome without running a frame.
    void deliverLoads() { scene.runtime->advance(0); }

    // The order of these members matters: root refers into the scene, so the scene must be built
    // first and destroyed last.
    TestScene scene{{R"({"symbol": "Root"})"}};
    rt::MovieClip& root = scene.start("Root");
    std::shared_ptr<SnowEffect> snow = std::make_shared<SnowEffect>(1234u);
};

TEST_F(SnowEffectTest, DefaultSetUpBuildsThirtyTwoLayersOfThirtyTwoFlakesFromTheLayerTable) {
    setUpSnow();
    EXPECT_EQ(snow->numOfFlakes, 32);
    struct Row {
        int depth;
        // The scales fit 11 / (11 + 4 x depth), so depth 2 gives 11 / 19 = 0.5789. The blur falls
        // by 0.8 per depth from 5.6 and stops at 0.8: depth 3 gives 3.2, depth 6 gives 0.8, and
        // depth 7 would otherwise reach 0.
        double scale, blur;
    } rows[] = {{0, 1.0, 5.6},     {1, 0.7333, 4.8}, {2, 0.5789, 4.0}, {3, 0.4783, 3.2},
                {6, 0.3143, 0.8},  {7, 0.2821, 0.8}, {8, 0.2558, 0.8}, {31, 0.0815, 0.8}};
    for (const Row& r : rows) {
        rt::SpriteBatch& flakes = snow->flakes(r.depth);
        // The tolerance is half of the fourth decimal, because the table's scales are rounded to
        // four places.
        EXPECT_NEAR(flakes.sampleScale(), r.scale, 5e-5) << "depth " << r.depth;
        EXPECT_NEAR(flakes.blur(), r.blur, 1e-12) << "depth " << r.depth;
        EXPECT_EQ(flakes.blurQuality(), 2);
        const auto* circle = std::get_if<rt::CircleSample>(&flakes.sample());
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->radius, 5);
        EXPECT_EQ(circle->color, 0xFFFFFFu);
    }
    for (int d = 0; d < SnowEffect::kLayerCount; ++d) {
        const auto& positions = std::as_const(snow->flakes(d)).positions();
        ASSERT_EQ(positions.size(), 32u) << "depth " << d;
        for (size_t i = 0; i < positions.size(); ++i) {
            EXPECT_TRUE(positions[i].x >= 0 && positions[i].x < kWidth && positions[i].y >= 0 && positions[i].y < kHeight);
            // drifts(d) runs parallel to the layer's positions. Before any wind is set, a flake's
            // sideways step stays below its layer's size factor in either direction.
            EXPECT_LT(std::abs(snow->drifts(d)[i]), SnowEffect::sizeFactor(d));
        }
    }
    // The flakes take no touches: whatever lies under them gets them.
    rt::SpritePosition p = std::as_const(snow->flakes(0)).positions()[0];
    EXPECT_EQ(scene.runtime->stage().hitTarget({p.x, p.y}), nullptr);
}

TEST_F(SnowEffectTest, EachFlakeIsABitmapOfItsBlurredSampleWithItsTopLeftCornerAtTheFlakesPosition) {
    snow->flakeSamples = {"box.svg"};  // 40 x 20
    setUpSnow();
    struct Case {
        int depth;
        double w, h;            // the sample's unscaled size
        int cellW, cellH;       // 1 + int(2 b + w), 1 + int(2 b + h)
        double originX, originY;  // b + w / 2, b + h / 2
    } cases[] = {{0, 40, 20, 52, 32, 25.6, 15.6}, {31, 40, 20, 42, 22, 20.8, 10.8}};
    // Depth 0 has blur 5.6, so the width is 1 + int(11.2 + 40) = 52 and the origin 5.6 + 20 =
    // 25.6. Depth 31 has blur 0.8, which gives 1 + int(1.6 + 40) = 42 and 20.8.
    for (const Case& c : cases) {
        rt::SpriteBatch& flakes = snow->flakes(c.depth);
        ASSERT_TRUE(flakes.cell()) << c.depth;
        EXPECT_EQ(flakes.cell()->width, c.cellW) << c.depth;
        EXPECT_EQ(flakes.cell()->height, c.cellH) << c.depth;
        EXPECT_NEAR(flakes.cell()->origin.x, c.originX, 1e-9) << c.depth;
        EXPECT_NEAR(flakes.cell()->origin.y, c.originY, 1e-9) << c.depth;
        // Replacing the whole list leaves one flake in the batch, so the batch's bounds are that
        // flake's bitmap.
        flakes.positions() = {{120, -16}};  // a flake coming back in at the top
        rt::Rect on = flakes.stageBounds();
        EXPECT_EQ(on.x, 120) << c.depth;
        EXPECT_EQ(on.y, -16) << c.depth;
        // The far layer's small scale does not shrink the bitmap: at depth 31 it still covers 42
        // pixels.
        EXPECT_EQ(on.width, c.cellW) << c.depth;
    }
    // The default circle: 10 x 10 around its centre, so the nearest flake's bitmap is 22 pixels square.
    snow->flakeSamples.clear();
    setUpSnow();
    // The blur of 5.6 on both sides of 10 pixels gives 1 + int(21.2) = 22, and the origin is 5.6 +
    // 5 = 10.6.
    EXPECT_EQ(snow->flakes(0).cell()->width, 22);
    EXPECT_NEAR(snow->flakes(0).cell()->origin.x, 10.6, 1e-9);
}

TEST_F(SnowEffectTest, FlakesPerLayerAndSamplesFollowTheParameters) {
    struct Case {
        int wanted, perLayer;
    } cases[] = {{1000, 32}, {10, 1}, {64, 3}, {0, 1}};
    // The total is spread over 32 layers as 1 plus the whole part of total / 32: 1000 gives 1 +
    // 31, 64 gives 1 + 2, and 0 still leaves one flake per layer.
    for (const Case& c : cases) {
        snow->numOfFlakes = c.wanted;
        setUpSnow();
        // The set-up overwrites the wanted total with the count per layer, so a total has to be
        // assigned again before each new set-up.
        EXPECT_EQ(snow->numOfFlakes, c.perLayer) << c.wanted;
        EXPECT_EQ(std::as_const(snow->flakes(5)).positions().size(), static_cast<size_t>(c.perLayer)) << c.wanted;
    }

    // A picture of the art gives a sample of its size centred on the flake; an unknown name the circle.
    snow->numOfFlakes = 1000;
    snow->flakeSamples = {"dot.svg", "no_such_flake.svg"};
    setUpSnow();
    // The second index selects the sample. Each sample has its own batch within the layer.
    const auto* picture = std::get_if<rt::PictureSample>(&snow->flakes(0, 0).sample());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->file, "dot.svg");
    EXPECT_EQ(picture->width, 10);
    EXPECT_EQ(picture->origin.x, 5);
    EXPECT_TRUE(std::holds_alternative<rt::CircleSample>(snow->flakes(0, 1).sample()));
    // The 32 flakes of a layer are shared out between its two samples, and the drifts are split
    // the same way.
    EXPECT_EQ(std::as_const(snow->flakes(0, 0)).positions().size(), 16u);
    EXPECT_EQ(std::as_const(snow->flakes(0, 1)).positions().size(), 16u);
    EXPECT_EQ(snow->drifts(0, 1).size(), 16u);
}

TEST_F(SnowEffectTest, FlakesLeavingTheBottomOrTheSidesComeBackIn) {
    setUpSnow();
    const float drift = snow->drifts(0)[0];  // nearest layer: moves every frame by drift, 6 x 0.4 down
    const float fall = static_cast<float>(SnowEffect::sizeFactor(0) * 0.4);
    // The drift is below 6 either way, so the start points decide the outcome whatever its value:
    // 810 stays beyond 800, -30 stays below -16, and -10 cannot reach -16. Downwards, 479 + 2.4
    // passes 480.
    struct Case {
        rt::SpritePosition from;
        std::optional<float> x, y;  // unset: just moved
    } cases[] = {
        {{100, 479}, {}, -16},   // below the bottom: back in at the top
        {{810, 100}, -16, {}},   // beyond the right edge: in from the left
        {{-30, 100}, kWidth, {}},  // beyond -16 on the left: in from the right
        {{-10, 100}, {}, {}},    // not yet out
        {{400, -16}, {}, {}},    // above the top is never wrapped
    };
    for (const Case& c : cases) {
        // Just the first flake is placed; it then takes one ordinary step before the edges are
        // checked.
        snow->flakes(0).positions()[0] = c.from;
        runFrames(1);
        rt::SpritePosition now = std::as_const(snow->flakes(0)).positions()[0];
        EXPECT_FLOAT_EQ(now.x, c.x.value_or(c.from.x + drift)) << c.from.x << ", " << c.from.y;
        EXPECT_FLOAT_EQ(now.y, c.y.value_or(c.from.y + fall)) << c.from.x << ", " << c.from.y;
    }
}

TEST_F(SnowEffectTest, WithNegativeGravityFlakesLeaveThroughTheTopForGood) {
    setUpSnow();
    snow->setGravity(-3);
    // The first 72 frames bring gravity to -3. The next 330 lift even the slowest layer by about
    // 330 x 1.47 = 485 pixels, more than the stage's height.
    runFrames(72 + 330);  // the slowest layer rises 1.47 pixels a frame
    auto before = allPositions(*snow);
    for (const auto& layer : before)
        for (const rt::SpritePosition& p : layer) ASSERT_LT(p.y, 0);
    // A flake put back at the bottom would show up as a larger y. Far layers rest every other
    // frame, so a single frame would not do for comparing them.
    runFrames(30);
    auto after = allPositions(*snow);
    for (size_t d = 0; d < after.size(); ++d)
        for (size_t i = 0; i < after[d].size(); ++i) EXPECT_LT(after[d][i].y, before[d][i].y) << d << " " << i;
}

TEST_F(SnowEffectTest, WindGlidesLinearlyAndEndsExactlyOnItsValueInFrameSeventyTwo) {
    setUpSnow();
    snow->setWind(2);
    snow->setGravity(0.7);
    int done = 0;
    for (int frame : {1, 36, 71, 72, 73, 100}) {
        runFrames(frame - done);
        done = frame;
        // Progress is capped at 72 frames. At frame 36 it is 0.5, which puts wind at 1 and gravity
        // at 0.55.
        double t = std::min(frame, 72) / 72.0;
        EXPECT_NEAR(snow->wind(), 2 * t, 1e-12) << "frame " << frame;
        EXPECT_NEAR(snow->gravity(), 0.4 + 0.3 * t, 1e-12) << "frame " << frame;
        if (frame >= 72) {
            // From the last frame of the glide on, the values must be exact, with no rounding left
            // over from the steps.
            EXPECT_EQ(snow->wind(), 2.0);
            EXPECT_EQ(snow->gravity(), 0.7);
        }
    }
    // A new value mid-glide starts from where the glide is.
    snow->setWind(-1);
    runFrames(36);
    // Halfway from 2 to -1 is 0.5. Starting the wind's glide must leave the finished gravity
    // exactly where it was.
    EXPECT_NEAR(snow->wind(), 0.5, 1e-12);
    EXPECT_EQ(snow->gravity(), 0.7);
}

TEST_F(SnowEffectTest, FarLayersMoveEverySecondFrameWithADoubledStep) {
    setUpSnow();
    struct Step {
        bool farMoves;
    } frames[] = {{true}, {false}, {true}, {false}};
    for (const Step& step : frames) {
        auto before = allPositions(*snow);
        runFrames(1);
        auto after = allPositions(*snow);
        for (int d : {0, 7, 8, 31}) {
            bool far = d >= SnowEffect::kNearLayers;
            // Over two frames a far flake covers the same distance as if it moved singly in each,
            // once doubled and once not at all.
            double k = far ? (step.farMoves ? 2 : 0) : 1;
            for (size_t i = 0; i < after[d].size(); ++i) {
                // Flakes near an edge might wrap during the step and break the difference. The
                // nearest layer moves less than 6 sideways and 2.4 down, so a margin of 20 is
                // ample.
                if (before[d][i].y > kHeight - 20 || before[d][i].x < 0 || before[d][i].x > kWidth - 20) continue;
                EXPECT_NEAR(after[d][i].y - before[d][i].y, k * SnowEffect::sizeFactor(d) * 0.4, 1e-4) << d;
                EXPECT_NEAR(after[d][i].x - before[d][i].x, k * snow->drifts(d)[i], 1e-4) << d;
            }
        }
    }
}

TEST_F(SnowEffectTest, DoublingTheWidthDoublesEveryFlakesXInThatFrameInAllLayers) {
    setUpSnow();
    runFrames(1);  // far layers would now rest for a frame
    auto before = allPositions(*snow);
    snow->setWidth(2 * kWidth);
    EXPECT_EQ(snow->width(), kWidth) << "applied on the next frame";
    runFrames(1);
    EXPECT_EQ(snow->width(), 2 * kWidth);
    auto after = allPositions(*snow);
    int checked = 0;
    for (int d = 0; d < SnowEffect::kLayerCount; ++d) {
        // Far layers moved in frame 1 and would rest in frame 2, but the resize frame moves them
        // too, with their doubled step.
        double k = d < SnowEffect::kNearLayers ? 1 : 2;
        for (size_t i = 0; i < after[d].size(); ++i) {
            double moved = before[d][i].x + k * snow->drifts(d)[i];
            // These flakes have left on the left side and come back in at the right, so the
            // doubling does not describe them.
            if (moved < SnowEffect::kWrapEdge) continue;
            EXPECT_NEAR(after[d][i].x, 2 * moved, 1e-3) << "depth " << d << " flake " << i;
            ++checked;
        }
    }
    // There are 32 x 32 = 1024 flakes. This keeps the skip above from quietly emptying the test.
    EXPECT_GT(checked, 1000);
}

class SnowSlideShowTest : public SnowEffectTest {
protected:
    void SetUp() override {
        // The base fixture puts the snow on the stage first; the pictures are then written to a
        // directory that exists since construction.
        SnowEffectTest::SetUp();
        writeSvg(dir / "wide.svg", 400, 200);
        writeSvg(dir / "square.svg", 200, 200);
        writePng(dir / "photo.png", 160, 120);
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }

    fs::path dir = makeTempDir("slides");
};

TEST_F(SnowSlideShowTest, ShortOrMissingDurationsShowForTenSeconds) {
    struct Case {
        std::optional<std::string> duration;
        int frames;
    } cases[] = {{"2", 300}, {std::nullopt, 300}, {"abc", 300}, {"3", 300}, {"", 300},
                 {"4x", 300}, {"3.5", 105}, {" 12 ", 360}};
    // At 30 frames a second 3.5 gives 105 and " 12 " gives 360, so blanks around a number are
    // accepted. Exactly 3 still counts as too short, and "4x" is no number at all.
    for (const Case& c : cases) {
        snow->load({{.url = file("wide.svg"), .duration = c.duration}});
        EXPECT_EQ(snow->state().loadCnt, c.frames) << c.duration.value_or("(none)");
    }
}

TEST_F(SnowSlideShowTest, EachEntryShowsForItsTimeThenTheNextAndTheListRepeats) {
    snow->load({{.url = file("square.svg")}, {.url = file("square.svg")}});
    EXPECT_TRUE(snow->isSetUp()) << "load sets up first";
    snow->load({{.url = file("wide.svg"), .duration = "2"}, {.url = file("square.svg"), .duration = "4"}});
    // loadId already points to the entry after the one being loaded, so 1 means that the first is
    // on its way.
    EXPECT_EQ(snow->state().loadId, 1) << "a new list starts from its first entry";
    deliverLoads();
    // The first list's load was still pending when the second list replaced it, and its picture
    // must not turn up here.
    EXPECT_EQ(pictureIn(snow->loader())->file(), file("wide.svg"));
    runFrames(301);  // ten seconds and the frame the countdown runs out on
    EXPECT_EQ(snow->state().loadId, 1);
    // The change comes two frames after the count itself: 300 frames of countdown, one on which it
    // runs out, and this one. Entries of 4 seconds therefore need 120 + 2 = 122 frames in the
    // tests below.
    runFrames(1);
    EXPECT_EQ(snow->state().loadId, 0) << "the list starts again";
    EXPECT_EQ(snow->state().loadCnt, 120);
    deliverLoads();
    EXPECT_EQ(pictureIn(snow->loader())->file(), file("square.svg"));
}

TEST_F(SnowSlideShowTest, EntriesChangeWindAndGravityOnlyWhenTheyGiveNumbers) {
    setUpSnow();
    snow->setWind(1);
    runFrames(72);
    snow->load({{.url = file("wide.svg")}});
    // An entry without wind or gravity leaves no glide running, so both keep their present values.
    EXPECT_EQ(snow->state().wgTweenCnt, 0);
    runFrames(5);
    EXPECT_EQ(snow->wind(), 1);
    EXPECT_EQ(snow->gravity(), 0.4);

    snow->load({{.url = file("wide.svg"), .wind = "-2", .gravity = "fast"}});
    // wind1 and gravity1 are the values being glided to. "fast" is no number, so gravity's target
    // stays at the current 0.4 while the wind still changes.
    EXPECT_EQ(snow->state().wind1, -2);
    EXPECT_EQ(snow->state().gravity1, 0.4);
    runFrames(72);
    EXPECT_EQ(snow->wind(), -2);
    EXPECT_EQ(snow->gravity(), 0.4);
}

TEST_F(SnowSlideShowTest, ANewPictureFadesInOverTheTransitionAndIsFittedToCover) {
    struct Case {
        std::string picture;
        double scale, x, y;
    } cases[] = {{"wide.svg", 2.4, -80, 0}, {"square.svg", 4, 0, -160}, {"photo.png", 5, 0, -60}};
    for (const Case& c : cases) {
        snow->load({{.url = file(c.picture)}});
        // Even a local file is delivered later, so code that calls load() cannot count on the
        // picture being there when it returns.
        EXPECT_EQ(pictureIn(snow->loader()), nullptr) << "never there inside load()";
        deliverLoads();
        const rt::Picture* shown = pictureIn(snow->loader());
        ASSERT_TRUE(shown) << c.picture;
        EXPECT_DOUBLE_EQ(shown->scaleX(), c.scale) << c.picture;
        EXPECT_DOUBLE_EQ(shown->scaleY(), c.scale) << c.picture;
        EXPECT_DOUBLE_EQ(shown->x(), c.x) << c.picture;
        EXPECT_DOUBLE_EQ(shown->y(), c.y) << c.picture;
        EXPECT_EQ(snow->loader()->alpha(), 0);
        EXPECT_EQ(snow->state().transitionCnt, 60);
    }
    int done = 0;
    for (int frame : {1, 31, 60, 61, 70}) {
        runFrames(frame - done);
        done = frame;
        // The first frame still shows alpha 0, so frame 31 is at 0.5 and frame 61 is the first at
        // 1.
        EXPECT_NEAR(snow->loader()->alpha(), std::min(frame - 1, 60) / 60.0, 1e-12) << "frame " << frame;
    }
    // A count of -1 means that no fade is running; 0 still belongs to the fade.
    EXPECT_EQ(snow->state().transitionCnt, -1);
}

TEST_F(SnowSlideShowTest, ResizingRefitsThePictureAndStretchesTheSnapshotOfARunningFade) {
    snow->load({{.url = file("wide.svg"), .duration = "4"}, {.url = file("square.svg")}});
    deliverLoads();
    runFrames(122);  // the second entry: the wide picture becomes the snapshot
    deliverLoads();
    // The resize must fall within the fade, or the snapshot's stretching would go untested.
    ASSERT_GE(snow->state().transitionCnt, 0);
    snow->setWidth(1600);
    snow->setHeight(960);
    runFrames(1);
    const rt::Picture* shown = pictureIn(snow->loader());
    ASSERT_TRUE(shown);
    // The scale is max(1600 / 200, 960 / 200) = 8, and y is (960 - 1600) / 2 = -320.
    EXPECT_DOUBLE_EQ(shown->scaleX(), 8);  // 200 x 200 to cover 1600 x 960
    EXPECT_DOUBLE_EQ(shown->y(), -320);
    // The snapshot is not fitted anew but stretched per axis from its old size: 1600 / 800 and 960
    // / 480.
    EXPECT_DOUBLE_EQ(snow->bgLoader()->scaleX(), 2);
    EXPECT_DOUBLE_EQ(snow->bgLoader()->scaleY(), 2);
}

TEST_F(SnowSlideShowTest, AFailedLoadLeavesThePreviousPicturesSnapshot) {
    snow->load({{.url = file("wide.svg"), .duration = "4"},
                {.url = file("missing.svg"), .duration = "4"},
                {.url = file("square.svg"), .duration = "4"}});
    deliverLoads();
    runFrames(122);  // the missing picture's turn
    // The snapshot must hold the wide picture with the fit it had on screen, clipped to the
    // stage's width. An assertion failing in here leaves the lambda, not the whole test.
    auto expectWideSnapshot = [&](const char* when) {
        const rt::Picture* still = pictureIn(snapshotOf(*snow));
        ASSERT_TRUE(still) << when;
        EXPECT_EQ(still->file(), file("wide.svg")) << when;
        EXPECT_DOUBLE_EQ(still->scaleX(), 2.4) << when;
        EXPECT_DOUBLE_EQ(still->x(), -80) << when;
        EXPECT_EQ(snapshotOf(*snow)->mask()->width, kWidth) << when;
    };
    expectWideSnapshot("taken");
    // The failure is delivered now: the loader stays empty, and no fade starts that would uncover
    // nothing.
    deliverLoads();
    EXPECT_EQ(pictureIn(snow->loader()), nullptr);
    EXPECT_EQ(snow->state().transitionCnt, -1) << "no fade for a failed picture";
    expectWideSnapshot("after the failure");

    // The loader is empty when this turn comes, so there is nothing new to copy and the older
    // snapshot must survive.
    runFrames(122);  // the next entry's turn: still the wide picture behind it
    deliverLoads();
    expectWideSnapshot("under the next picture");
    EXPECT_EQ(pictureIn(snow->loader())->file(), file("square.svg"));
}

TEST_F(SnowSlideShowTest, AfterAResizeAndAFailedLoadTheSnapshotIsANewWhiteBitmapOfTheNewSize) {
    snow->load({{.url = file("wide.svg"), .duration = "4"},
                {.url = file("missing.svg"), .duration = "4"},
                {.url = file("missing.svg"), .duration = "4"}});
    deliverLoads();
    runFrames(122);  // the first missing picture: the wide one becomes the snapshot
    deliverLoads();
    ASSERT_TRUE(pictureIn(snapshotOf(*snow)));
    // The half pixel checks that the new bitmap's width is cut to 1000.
    snow->setWidth(1000.5);
    snow->setHeight(600);
    // The old snapshot no longer matches the size and the loader is empty after the first failure,
    // so the turn must make a new bitmap with nothing drawn into it.
    runFrames(122);  // the second missing picture, at the new size
    deliverLoads();
    const rt::MovieClip* sheet = snapshotOf(*snow);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->numChildren(), 0) << "nothing was loaded to draw into it";
    ASSERT_EQ(sheet->graphics().fills().size(), 1u);
    const rt::Fill& white = sheet->graphics().fills()[0];
    EXPECT_EQ(white.color, 0xFFFFFFu);
    EXPECT_EQ(white.alpha, 1);
    EXPECT_EQ(white.rect.width, 1000) << "whole pixels";
    EXPECT_EQ(white.rect.height, 600);
    // The bitmap was made at the new size, so it needs no stretching, unlike a snapshot caught by
    // a resize during a fade.
    EXPECT_EQ(snow->bgLoader()->scaleX(), 1);
}

}  // namespace
