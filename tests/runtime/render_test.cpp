/*
 * Draws small scenes into memory and checks the frames by single pixels, by counts or extents of
 * dark pixels, or byte for byte. A test builds or changes the tree, calls render, and then reads
 * the renderer's buffer, which holds the last frame drawn. The shared renderer has the stage's own
 * size, so stage coordinates are pixel coordinates there; other renderers on the same art show the
 * scene stretched. Some tests also use what render returns, which is whether it drew anything, and
 * what it reports on stderr.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/product.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/sprite_batch.h"
#include "runtime/text_field.h"
#include "runtime/tween.h"
#include "tests/runtime/test_scene.h"

namespace {

// Fixture pictures: background.svg 800x480 #204060, square.svg 20x20 red, bar.svg 40x10 blue,
// circle.svg a green circle filling 40x40, broken.svg cut off in the middle, sign.svg 240x60 with the
// black word "RECEPTION" centred in it.
const std::string kArtDir = OE_FIXTURES_DIR "/render";

struct Rgb {
    int r, g, b;
};
constexpr Rgb kWhite{255, 255, 255};  // the stage where nothing is drawn
constexpr Rgb kBackground{0x20, 0x40, 0x60};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// Takes output pixels, not stage units, and checks no bounds, so (x, y) must lie in the frame. The
// stride counts bytes and a pixel takes four; red is in bits 16 to 23, so 0x204060 gives 0x20,
// 0x40, 0x60.
Rgb pixelAt(const rt::Renderer& r, int x, int y) {
    uint32_t p = *reinterpret_cast<const uint32_t*>(r.pixels() + y * r.stride() + x * 4);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// Each channel may be off by the tolerance on its own, which leaves room for rounding in blends: a
// wanted 143 accepts 137 to 149. The result carries the pixel and both colours into the failure
// message.
testing::AssertionResult hasColour(const rt::Renderer& r, int x, int y, Rgb want, int tolerance = 6) {
    Rgb got = pixelAt(r, x, y);
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.r << "," << got.g << ","
                                       << got.b << ", expected " << want.r << "," << want.g << "," << want.b;
}

// Looks at the red channel alone, which is enough for black on a white stage. The fixture
// background, with a red of 0x20, would count as dark too, so tests that use this leave it out.
int darkPixelsIn(const rt::Renderer& r, int left, int top, int width, int height) {
    int n = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) n += pixelAt(r, x, y).r < 128;
    return n;
}

// Tries strips one pixel wide from the right edge inwards; -1 means that these rows hold no dark
// pixel.
int rightmostDarkColumn(const rt::Renderer& r, int top, int height) {
    for (int x = r.width() - 1; x >= 0; --x)
        if (darkPixelsIn(r, x, top, 1, height) > 0) return x;
    return -1;
}

// The bounds are inclusive: right and bottom name the last dark pixel itself. All four stay -1
// when none is found.
struct Extent {
    int left = -1, top = -1, right = -1, bottom = -1;
};

/// The box of the dark pixels inside the output rectangle (left, top, width, height).
Extent darkExtent(const rt::Renderer& r, int left, int top, int width, int height) {
    Extent e;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            if (pixelAt(r, x, y).r >= 128) continue;
            if (e.left < 0 || x < e.left) e.left = x;
            if (x > e.right) e.right = x;
            // Rows are visited from the top down, so the first dark pixel settles the top and the
            // latest one the bottom; left and right need comparing because a later row may reach
            // further.
            if (e.top < 0) e.top = y;
            e.bottom = y;
        }
    return e;
}

// The runtime and the renderer are built from the members declared above them, so the order of
// declaration matters. Nothing is drawn during setup: the first render in a test is the renderer's
// first frame.
class RenderTest : public testing::Test {
protected:
    // The size comes from the file name, and a name it does not know gets 20 x 20. That suits the
    // square and the unreadable files; the background and the sign need their own size and are
    // added directly.
    rt::Picture& picture(rt::DisplayObject& parent, const std::string& file, double x, double y) {
        auto [w, h] = file == "bar.svg" ? std::pair{40.0, 10.0} : file == "circle.svg" ? std::pair{40.0, 40.0}
                                                                                     : std::pair{20.0, 20.0};
        auto& p = addNew<rt::Picture>(parent, file, w, h);
        p.setPosition(x, y);
        return p;
    }
    // Call it before adding anything else: later children are drawn on top, and this picture fills
    // the stage.
    void drawBackground() { addNew<rt::Picture>(stage, "background.svg", 800.0, 480.0); }

    rt::ArtLibrary art = rt::ArtLibrary::load(kArtDir);
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    rt::Runtime runtime{art, registry, devices.platform(), app::kProduct.stage};
    rt::Stage& stage = runtime.stage();
    rt::Renderer renderer{art, 800, 480};
};

TEST_F(RenderTest, FixtureSceneIsDrawnAsItsArtPlacesIt) {
    runtime.start("RenderScene");
    ASSERT_TRUE(renderer.render(stage));
    EXPECT_TRUE(hasColour(renderer, 5, 5, kBackground));
    EXPECT_TRUE(hasColour(renderer, 799, 479, kBackground));
    EXPECT_TRUE(hasColour(renderer, 105, 68, kRed));      // square only
    EXPECT_TRUE(hasColour(renderer, 115, 60, kBlue));     // the bar is placed above the square
    EXPECT_TRUE(hasColour(renderer, 145, 60, kBlue));
    // Half of each colour: (255 + 32) / 2 is about 143, (0 + 64) / 2 = 32, (0 + 96) / 2 = 48.
    EXPECT_TRUE(hasColour(renderer, 210, 60, {143, 32, 48}));  // half-transparent square over the background
    EXPECT_TRUE(hasColour(renderer, 310, 60, kBackground));    // an invisible square
}

// Scaling and turning both start from the picture's top left corner, which stays at its position.
// Turned by 90 degrees at (300, 200), the 40 x 10 bar hangs down and to the left, over 290 to 300
// by 200 to 240, so (291, 201) and (298, 238) are blue and (305, 205) is white. The listed points
// keep off the edges, where smoothing mixes colours.
TEST_F(RenderTest, TransformsPlaceThePixels) {
    struct Case {
        const char* what;
        const char* file;
        double x, y, scaleX, scaleY, rotation;
        std::vector<std::pair<int, int>> inside, outside;
    };
    const std::vector<Case> cases = {
        {"moved by a fraction", "square.svg", 300.4, 200.3, 1, 1, 0, {{301, 201}, {319, 219}}, {{298, 210}, {322, 210}}},
        {"scaled up", "square.svg", 300, 200, 2, 2, 0, {{338, 238}}, {{342, 210}, {310, 242}}},
        {"scaled between cached scales", "square.svg", 300, 200, 1.1, 1.1, 0, {{320, 220}}, {{323, 210}, {310, 223}}},
        {"stretched", "bar.svg", 300, 200, 0.5, 3, 0, {{318, 228}}, {{322, 210}, {310, 232}}},
        {"turned a quarter", "bar.svg", 300, 200, 1, 1, 90, {{291, 201}, {298, 238}}, {{305, 205}, {320, 205}}},
        {"turned by 45 degrees", "square.svg", 300, 200, 1, 1, 45, {{300, 214}, {300, 226}}, {{288, 202}, {312, 202}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Picture& p = picture(stage, c.file, c.x, c.y);
        p.setScaleX(c.scaleX);
        p.setScaleY(c.scaleY);
        p.setRotation(c.rotation);
        renderer.render(stage);
        Rgb colour = std::string(c.file) == "bar.svg" ? kBlue : kRed;
        for (auto [x, y] : c.inside) EXPECT_TRUE(hasColour(renderer, x, y, colour));
        for (auto [x, y] : c.outside) EXPECT_TRUE(hasColour(renderer, x, y, kWhite));
        // The next case needs an empty stage, since its outside points must be white.
        stage.removeChild(&p);
    }
}

TEST_F(RenderTest, AlphaMultipliesDownTheTreeAndHiddenClipsHideTheirChildren) {
    auto& clip = addNew<rt::MovieClip>(stage);
    clip.setAlpha(0.5);
    picture(clip, "square.svg", 100, 100).setAlpha(0.5);
    renderer.render(stage);
    // 0.5 * 0.5 leaves an alpha of 0.25, so green and blue keep 0.75 * 255 = 191 of the white.
    EXPECT_TRUE(hasColour(renderer, 110, 110, {255, 191, 191}));  // a quarter of red over white

    clip.setVisible(false);
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 110, 110, kWhite));
}

TEST_F(RenderTest, LaterChildrenAreDrawnOnTop) {
    rt::Picture& square = picture(stage, "square.svg", 100, 100);
    picture(stage, "bar.svg", 110, 105);
    renderer.render(stage);
    // The square ends at x = 120 and the bar runs from 110 to 150: x = 115 lies in both, and x =
    // 125 below lies in the bar alone.
    EXPECT_TRUE(hasColour(renderer, 115, 110, kBlue));

    stage.moveToTop(&square);
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 115, 110, kRed));
    EXPECT_TRUE(hasColour(renderer, 125, 110, kBlue));
}

// Each axis has its own scale, here 2 across and 1 down, so the square at 100 to 120 by 50 to 70
// lands on 200 to 240 by 50 to 70. The points at 198 and 242 are just outside it.
TEST_F(RenderTest, StageStretchesToFillTheOutputFromTheTopLeft) {
    rt::Renderer wide(art, 1600, 480);
    drawBackground();
    picture(stage, "square.svg", 100, 50);
    wide.render(stage);
    EXPECT_TRUE(hasColour(wide, 200, 50, kRed));   // stage (100, 50)
    EXPECT_TRUE(hasColour(wide, 239, 69, kRed));   // stage (119.5, 69)
    EXPECT_TRUE(hasColour(wide, 198, 60, kBackground));
    EXPECT_TRUE(hasColour(wide, 242, 60, kBackground));
    EXPECT_TRUE(hasColour(wide, 1599, 479, kBackground));
}

TEST_F(RenderTest, TextInPicturesStretchesWithTheStageAtEveryWindowShape) {
    // Whatever the window's shape, a picture looks like its drawing at a uniform scale, stretched: the
    // word keeps its place in its box instead of being laid out at one axis's scale.
    auto& sign = addNew<rt::Picture>(stage, "sign.svg", 240.0, 60.0);
    sign.setPosition(100, 100);
    for (auto [width, height] : {std::pair{960, 720}, std::pair{1280, 590}, std::pair{1600, 480}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The larger of the two scales is used for the uniform drawing. For 960x720 that is
        // max(1.2, 1.5) = 1.5, a frame of 1200x720, and a column found there at 200 is expected at
        // 200 * 1.2 / 1.5 = 160 in the stretched one.
        double kx = width / 800.0, ky = height / 480.0, k = std::max(kx, ky);
        rt::Renderer shaped(art, width, height);
        rt::Renderer uniform(art, static_cast<int>(std::lround(800 * k)), static_cast<int>(std::lround(480 * k)));
        shaped.render(stage);
        uniform.render(stage);
        // Turns the sign's box into whole pixels to search: 100 * 590 / 480 = 122.9 starts at 122,
        // and 60 * 590 / 480 = 73.75 becomes 74 rows.
        auto box = [](double start, double size) {
            return std::pair{static_cast<int>(std::floor(start)), static_cast<int>(std::ceil(size))};
        };
        auto [sx, sw] = box(100 * kx, 240 * kx);
        auto [sy, sh] = box(100 * ky, 60 * ky);
        auto [ux, uw] = box(100 * k, 240 * k);
        auto [uy, uh] = box(100 * k, 60 * k);
        Extent got = darkExtent(shaped, sx, sy, sw, sh);
        Extent want = darkExtent(uniform, ux, uy, uw, uh);
        // With no word drawn in either frame all bounds would be -1 and the comparisons below
        // would still pass.
        ASSERT_GE(want.left, 0);
        EXPECT_NEAR(got.left, want.left * kx / k, 2);
        EXPECT_NEAR(got.right, want.right * kx / k, 2);
        EXPECT_NEAR(got.top, want.top * ky / k, 2);
        EXPECT_NEAR(got.bottom, want.bottom * ky / k, 2);
    }
}

// The background's green is 64 and the red square's is 0, so a green above 150 can only come from
// the glow. The outer glow is looked for 2 to 3 pixels beyond the edges and must be gone 30 pixels
// away, at x = 150.
TEST_F(RenderTest, OuterGlowColoursAroundTheShapeAndInnerGlowInsideIt) {
    drawBackground();
    rt::Picture& outer = picture(stage, "square.svg", 100, 100);
    outer.setFilters({rt::GlowFilter{.color = 0x00FF00, .blurX = 8, .blurY = 8, .strength = 2, .quality = 2}});
    rt::Picture& inner = picture(stage, "square.svg", 300, 100);
    inner.setFilters({rt::GlowFilter{.color = 0x00FF00, .blurX = 6, .blurY = 6, .strength = 2, .inner = true}});
    renderer.render(stage);

    EXPECT_GT(pixelAt(renderer, 97, 110).g, 150);      // just left of the square
    EXPECT_GT(pixelAt(renderer, 110, 122).g, 150);     // just below it
    EXPECT_TRUE(hasColour(renderer, 110, 110, kRed));  // the square itself stays on top
    EXPECT_TRUE(hasColour(renderer, 150, 110, kBackground));

    EXPECT_GT(pixelAt(renderer, 300, 110).g, 150);  // the inner edge
    // The centre is 10 pixels from every edge, out of the inner glow's reach, and the next point
    // shows that nothing spills outside the shape.
    EXPECT_TRUE(hasColour(renderer, 310, 110, kRed));
    EXPECT_TRUE(hasColour(renderer, 297, 110, kBackground));
}

// On a white stage, green is 255 outside the sharp square and 0 inside it. Two pixels to either
// side of the edge at x = 100 the blur must have moved both values towards each other; the centre
// gets a wider tolerance.
TEST_F(RenderTest, BlurFilterSoftensTheEdges) {
    picture(stage, "square.svg", 100, 100).setFilters({rt::BlurFilter{8, 8, 2}});
    renderer.render(stage);
    Rgb outside = pixelAt(renderer, 98, 110), inside = pixelAt(renderer, 102, 110);
    EXPECT_LT(outside.g, 240);  // tinted red
    EXPECT_GT(inside.g, 20);    // faded towards white
    EXPECT_TRUE(hasColour(renderer, 110, 110, kRed, 20));
}

TEST_F(RenderTest, FilteredClipIsRedrawnWhenItsContentOrFilterChanges) {
    drawBackground();
    auto& clip = addNew<rt::MovieClip>(stage);
    clip.setFilters({rt::GlowFilter{.color = 0x00FF00, .blurX = 6, .blurY = 6, .strength = 2}});
    rt::Picture& square = picture(clip, "square.svg", 100, 100);
    renderer.render(stage);
    ASSERT_TRUE(hasColour(renderer, 110, 110, kRed));

    // Only the child changes, not the filtered clip itself. The old place must show the background
    // again, and the glow must follow to the new edge at x = 200.
    square.setX(200);
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 110, 110, kBackground));
    EXPECT_TRUE(hasColour(renderer, 210, 110, kRed));
    EXPECT_GT(pixelAt(renderer, 198, 110).g, 150);

    // The same filter in another colour: at x = 198 blue must rise above 150 and green fall below
    // 100, so no trace of the old green glow may remain.
    clip.setFilters({rt::GlowFilter{.color = 0x0000FF, .blurX = 6, .blurY = 6, .strength = 2}});
    renderer.render(stage);
    EXPECT_GT(pixelAt(renderer, 198, 110).b, 150);
    EXPECT_LT(pixelAt(renderer, 198, 110).g, 100);

    clip.setX(-100);  // moving the clip reuses its baked bitmap at the new place
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 110, 110, kRed));
    EXPECT_TRUE(hasColour(renderer, 210, 110, kBackground));
}

TEST_F(RenderTest, LinesAreDrawnWithTheirWidthColourAndGlow) {
    drawBackground();
    auto& lines = addNew<rt::MovieClip>(stage);
    lines.graphics().lineStyle(3, 0xFF66FF, 1);
    lines.graphics().moveTo(10, 100);
    lines.graphics().lineTo(200, 100);
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 100, 100, {0xFF, 0x66, 0xFF}));
    EXPECT_TRUE(hasColour(renderer, 100, 103, kBackground));

    lines.setFilters({rt::GlowFilter{.color = 0xFF33FF, .blurX = 8, .blurY = 8, .strength = 3, .quality = 2}});
    renderer.render(stage);
    EXPECT_GT(pixelAt(renderer, 100, 104).r, 150);  // the glow around the line

    // Goes on from (200, 100), where the last line ended, and keeps the style set above, so a
    // vertical line runs down x = 200.
    lines.graphics().lineTo(200, 300);  // the line goes on: drawn again
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 200, 250, {0xFF, 0x66, 0xFF}));
}

TEST_F(RenderTest, TextIsDrawnAndAFocusedEditableFieldShowsACaret) {
    auto& label = addNew<rt::TextField>(stage, rt::TextFormat{.width = 200, .height = 30, .size = 20});
    label.setPosition(50, 50);
    label.setText("Hello");
    auto& input = addNew<rt::TextField>(stage, rt::TextFormat{.width = 200, .height = 30, .size = 20});
    input.setPosition(50, 150);
    input.setEditable(true);
    renderer.render(stage);
    EXPECT_GT(darkPixelsIn(renderer, 50, 50, 200, 30), 40);
    // An empty field without focus draws nothing, so the dark pixels found after setFocus belong
    // to the caret.
    EXPECT_EQ(darkPixelsIn(renderer, 50, 150, 200, 30), 0);

    stage.setFocus(&input);
    // Focus alone must count as a change, or no new frame would be drawn.
    ASSERT_TRUE(renderer.render(stage));
    EXPECT_GT(darkPixelsIn(renderer, 50, 150, 10, 30), 10);  // the caret at the start of the empty field

    rt::Renderer wide(art, 1600, 480);  // stretched text keeps its layout
    wide.render(stage);
    // The height is unscaled, so the same rows hold the label in both frames; across, the scale is
    // 2, and the end of the word must be twice as far right, within 4 pixels.
    EXPECT_NEAR(rightmostDarkColumn(wide, 50, 30), 2 * rightmostDarkColumn(renderer, 50, 30), 4);
}

TEST_F(RenderTest, MaskAndIrisRevealClipWhatShows) {
    auto& strip = addNew<rt::MovieClip>(stage);
    strip.setPosition(100, 100);
    // The mask is in the clip's own coordinates, so it shows 100 to 110 on the stage and cuts the
    // 20 x 20 square to its first quarter.
    strip.setMask(rt::Rect{0, 0, 10, 10});
    picture(strip, "square.svg", 0, 0);
    rt::Picture& revealed = picture(stage, "square.svg", 300, 100);
    revealed.values<rt::IrisState>().progress = 0.5;  // a 10-pixel square around (310, 110)
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 105, 105, kRed));
    EXPECT_TRUE(hasColour(renderer, 115, 115, kWhite));
    EXPECT_TRUE(hasColour(renderer, 310, 110, kRed));
    EXPECT_TRUE(hasColour(renderer, 302, 102, kWhite));

    revealed.values<rt::IrisState>().progress = 0;
    // Writing to the state does not go through a setter of the picture, so the revision is bumped
    // by hand. The first value above needed no bump because no frame had been drawn yet.
    stage.bumpRevision();
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 310, 110, kWhite));

    revealed.values<rt::IrisState>().progress = 1;
    stage.bumpRevision();
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 302, 102, kRed));
}

TEST_F(RenderTest, SpriteBatchDrawsItsSampleAtEveryPosition) {
    auto& layer = addNew<rt::MovieClip>(stage);
    auto& flakes = addNew<rt::SpriteBatch>(layer, rt::CircleSample{5, 0x00FF00});
    flakes.positions() = {{50, 50}, {150, 80}};
    // Positions are centres: with a radius of 5 the copies at x = 50 and 150 reach from 45 to 155,
    // a width of 110.
    EXPECT_EQ(flakes.ownContentBounds().x, 45);
    EXPECT_EQ(flakes.ownContentBounds().width, 110);
    renderer.render(stage);
    EXPECT_TRUE(hasColour(renderer, 50, 50, {0, 255, 0}));
    EXPECT_TRUE(hasColour(renderer, 150, 80, {0, 255, 0}));
    EXPECT_TRUE(hasColour(renderer, 100, 65, kWhite));

    flakes.positions()[0] = {60, 50};
    flakes.setAlpha(0.5);
    layer.setMask(rt::Rect{0, 0, 100, 100});  // copies honour clipping too
    ASSERT_TRUE(renderer.render(stage));
    EXPECT_TRUE(hasColour(renderer, 50, 50, kWhite));
    // Half of green over white: red and blue keep half of 255. The old place of this copy is white
    // again, and the other copy, at x = 150, is cut off by the mask.
    EXPECT_TRUE(hasColour(renderer, 60, 50, {128, 255, 128}));
    EXPECT_TRUE(hasColour(renderer, 150, 80, kWhite));

    rt::Renderer large(art, 1600, 960);
    large.render(stage);
    EXPECT_TRUE(hasColour(large, 120, 100, {128, 255, 128}));
}

// Both circles have a radius of 20. Their centres, (120, 120) and (154, 154), are about 48 apart,
// more than the 40 at which they would touch. A renderer twice the size must give the same
// answers, and no frame is drawn first: the test does not read the screen.
TEST_F(RenderTest, PixelOverlapComparesShapesInStageSpace) {
    rt::Picture& a = picture(stage, "circle.svg", 100, 100);
    rt::Picture& b = picture(stage, "circle.svg", 134, 134);  // the boxes overlap by 6 x 6, the circles not
    rt::Renderer large(art, 1600, 960);
    ASSERT_TRUE(rt::Runtime::boundsOverlap(a, b));
    EXPECT_FALSE(renderer.pixelOverlap(a, b));
    EXPECT_FALSE(large.pixelOverlap(a, b));

    // Now the centres are 30 apart, so the circles overlap; the second call also swaps the
    // arguments.
    b.setPosition(130, 100);
    EXPECT_TRUE(renderer.pixelOverlap(a, b));
    EXPECT_TRUE(large.pixelOverlap(b, a));

    b.setVisible(false);  // the test asks about shapes: a hidden drag target still counts
    EXPECT_TRUE(renderer.pixelOverlap(a, b));

    // 41 apart: one pixel beyond touching.
    b.setPosition(141, 100);
    EXPECT_FALSE(renderer.pixelOverlap(a, b));
}

TEST_F(RenderTest, NothingIsDrawnWhenNothingChanged) {
    rt::Picture& square = picture(stage, "square.svg", 100, 100);
    EXPECT_TRUE(renderer.render(stage));
    EXPECT_FALSE(renderer.render(stage));
    square.setX(120);
    EXPECT_TRUE(renderer.render(stage));
    EXPECT_FALSE(renderer.render(stage));
    // The stage is unchanged, but the resized output has no frame yet and must be drawn.
    renderer.resize(400, 240);
    EXPECT_TRUE(renderer.render(stage));
    EXPECT_EQ(renderer.width(), 400);
}

// The first frame is the reference for a picture at rest. Turning to 31 and back to 30 ends at the
// same angle but counts as motion, so one more frame is due, and it must match the reference byte
// for byte.
TEST_F(RenderTest, TurningPictureIsDrawnOnceMoreSmoothlyWhenItRests) {
    drawBackground();
    rt::Picture& bar = picture(stage, "bar.svg", 300, 200);
    bar.setRotation(30);
    ASSERT_TRUE(renderer.render(stage));
    // A copy, because the renderer draws the next frames into its own buffer.
    std::vector<uint8_t> smooth(renderer.pixels(), renderer.pixels() + renderer.stride() * renderer.height());
    bar.setRotation(31);
    ASSERT_TRUE(renderer.render(stage));  // turning: sampled at the nearest pixel
    bar.setRotation(30);
    ASSERT_TRUE(renderer.render(stage));
    EXPECT_TRUE(renderer.render(stage)) << "the frame after the turn ends is drawn again";
    EXPECT_FALSE(renderer.render(stage));
    std::vector<uint8_t> rested(renderer.pixels(), renderer.pixels() + renderer.stride() * renderer.height());
    EXPECT_EQ(rested, smooth);
}

TEST_F(RenderTest, SavedPictureShowsATurningPictureAtRest) {
    // A screenshot must not depend on the frames drawn before it.
    std::string path = (std::filesystem::path(testing::TempDir()) / "render_test_turning.png").string();
    auto saved = [&] {
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(renderer.savePng(stage, path));
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        const uint8_t* data = cairo_image_surface_get_data(png);
        // The surface owns these bytes, so they are copied before it is destroyed.
        std::vector<uint8_t> pixels(data, data + cairo_image_surface_get_stride(png) * cairo_image_surface_get_height(png));
        cairo_surface_destroy(png);
        return pixels;
    };
    drawBackground();
    rt::Picture& bar = picture(stage, "bar.svg", 300, 200);
    bar.setRotation(30);
    std::vector<uint8_t> atRest = saved();
    bar.setRotation(31);
    // Puts the renderer in the middle of a turn: an ordinary frame drawn after going back to 30
    // would not be the smooth one yet.
    ASSERT_TRUE(renderer.render(stage));
    bar.setRotation(30);
    EXPECT_EQ(saved(), atRest) << "saved while turning";
    std::filesystem::remove(path);
}

TEST_F(RenderTest, SavePngWritesTheFrameAtTheOutputSize) {
    std::string path = (std::filesystem::path(testing::TempDir()) / "render_test_shot.png").string();
    rt::Renderer half(art, 400, 240);
    drawBackground();
    picture(stage, "square.svg", 100, 100);
    ASSERT_TRUE(half.savePng(stage, path));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(png), 400);
    EXPECT_EQ(cairo_image_surface_get_height(png), 240);
    // The output is half the stage's size, so (110, 110) in the square is read at (55, 55).
    uint32_t p = *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(png) +
                                              55 * cairo_image_surface_get_stride(png) + 55 * 4);
    EXPECT_EQ(p & 0xFFFFFF, 0xFF0000u);  // stage (110, 110)
    cairo_surface_destroy(png);
    std::filesystem::remove(path);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(half.savePng(stage, "/nonexistent-folder/shot.png"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST_F(RenderTest, UnreadablePictureIsReportedOnceAndSkipped) {
    picture(stage, "broken.svg", 100, 100);
    picture(stage, "missing.svg", 200, 100);
    picture(stage, "square.svg", 300, 100);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(renderer.render(stage));
    // Forces a second frame with nothing changed, in which a repeated report would show up.
    stage.bumpRevision();
    renderer.render(stage);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("broken.svg"), std::string::npos);
    EXPECT_NE(errors.find("missing.svg"), std::string::npos);
    // The first and the last mention are at the same place, so there is just one. The check above
    // that the name is there at all is needed, since two failed searches would be equal too.
    EXPECT_EQ(errors.find("broken.svg"), errors.rfind("broken.svg"));
    EXPECT_TRUE(hasColour(renderer, 110, 110, kWhite));
    EXPECT_TRUE(hasColour(renderer, 310, 110, kRed));
}

TEST_F(RenderTest, PicturesWhollyUnderAnOpaquePictureAreNeitherDrawnNorRasterised) {
    // An unreadable picture is reported when it is rasterised, which makes rasterising visible.
    auto reports = [&](const char* file) {
        testing::internal::CaptureStderr();
        renderer.render(stage);  // false where only what the cover hides changed: nothing drawn
        return testing::internal::GetCapturedStderr().find(file) != std::string::npos;
    };
    rt::Picture& broken = picture(stage, "broken.svg", 100, 100);
    rt::Picture& missing = picture(stage, "missing.svg", 500, 100);
    // It spans 390 to 410, so the cover moved to x = 400 will hide its right half and leave x =
    // 395 to be seen.
    picture(stage, "square.svg", 390, 100);
    // Both stay hidden in the first frame: the cover is not known to be opaque until it has been
    // rasterised, so they could be rasterised and reported too early.
    broken.setVisible(false);
    missing.setVisible(false);
    auto& cover = addNew<rt::Picture>(stage, "background.svg", 800.0, 480.0);
    ASSERT_TRUE(renderer.render(stage));  // the cover is rasterised, and known to be opaque from now on

    broken.setVisible(true);
    EXPECT_FALSE(reports("broken.svg")) << "rasterised under the cover";
    EXPECT_TRUE(hasColour(renderer, 395, 110, kBackground));

    cover.setX(400);  // the broken picture shows; the square is only partly under the cover
    EXPECT_TRUE(reports("broken.svg"));
    EXPECT_TRUE(hasColour(renderer, 395, 110, kRed));
    EXPECT_TRUE(hasColour(renderer, 410, 110, kBackground));

    // At x = 500 it is still under the cover, which now starts at 400.
    missing.setVisible(true);
    EXPECT_FALSE(reports("missing.svg")) << "rasterised under the moved cover";
    cover.setAlpha(0.99);  // seen through, it covers nothing
    EXPECT_TRUE(reports("missing.svg"));
}

}  // namespace
