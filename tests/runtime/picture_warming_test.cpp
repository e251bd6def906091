// Pictures rasterised ahead: the frames a clip expects to show next are ready
// before it goes there and come before pictures not drawn, so are the clips an
// object expects to be given, a panel parked off the stage comes before a
// hidden one, a zooming picture is drawn from a bitmap it has until it rests,
// a large picture nobody foresaw is drawn from a draft until it is sharp (and
// a screenshot never is), the picture cache keeps to its byte budget without
// dropping what the last frame drew and parses ahead what the budget leaves
// out, and a picture warmed band by band has the pixels of one drawn in one
// pass. A picture placed clear that an expected frame shows counts as coming next,
// and of what comes next and parked panels, the pictures a draft can stand in
// for come last. The next frames of a clip that plays come before what is
// expected, the expectations given last first; a picture too large for what is
// left of the budget leaves it to smaller ones; a picture rasterised again while
// drawing is kept over what is warmed.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "runtime/render/object_cache.h"
#include "runtime/render/painter.h"
#include "runtime/render/picture_cache.h"
#include "runtime/render/picture_warming.h"
#include "runtime/render/renderer.h"
#include "tests/runtime/test_scene.h"

namespace {

using std::chrono::steady_clock;

constexpr int kOutputWidth = 1600, kOutputHeight = 960;  // twice the stage, as on a large phone
const rt::Matrix kStageToOutput{2, 0, 0, 2, 0, 0};

// A door whose second frame shows a room: a picture placed turned and scaled, and a clip placed scaled
// whose first frame holds another picture. The first frame shows only the closed door.
const char* kDoor = R"({"symbol": "Door", "frames": 2, "autoplay": false, "children": [
    {"picture": "box.svg", "from": 1, "to": 1},
    {"picture": "box.svg", "from": 2, "to": 2, "x": 30, "y": 40, "scale": 3, "rotation": 30},
    {"name": "lamp", "clip": "Lamp", "from": 2, "to": 2, "x": 200, "y": 100, "scaleX": 2, "scaleY": 0.5}]})";
const char* kLamp = R"({"symbol": "Lamp", "frames": 2, "autoplay": false, "children": [
    {"picture": "dot.svg", "from": 1, "to": 1}, {"picture": "box.svg", "from": 2, "to": 2, "scale": 5}]})";
const char* kRoot = R"({"symbol": "Root", "frames": 1, "children": [{"name": "door", "clip": "Door", "x": 50}]})";

struct PictureWarming : testing::Test {
    TestScene scene{{kRoot, kDoor, kLamp}};
    rt::MovieClip& root = scene.start("Root");
    rt::Stage& stage = scene.runtime->stage();
    rt::MovieClip& door = *root.childAs<rt::MovieClip>("door");
    std::unique_ptr<rt::PictureCache> cache = std::make_unique<rt::PictureCache>(scene.art);
    rt::PictureCache& pictures() { return *cache; }
    rt::ObjectCache objects;
    rt::Surface frame{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kOutputWidth, kOutputHeight)};
    steady_clock::time_point later = steady_clock::now() + std::chrono::seconds(10);

    bool warm(steady_clock::time_point deadline) {
        return cache->warm(rt::picturesToWarm(stage, kStageToOutput, 2, 2, scene.art), deadline);
    }
    /// Draws the stage as the renderer does, remembering motion in `motion` if given; returns how many
    /// pictures drawing had to rasterise.
    size_t draw(rt::MotionMemory* motion = nullptr, bool drafts = false) {
        size_t before = cache->misses();
        if (motion) motion->nextFrame();
        rt::Context cr(cairo_create(frame.get()));
        rt::Painter painter(*cache, objects, {2, 2, kStageToOutput, kOutputWidth, kOutputHeight, motion, drafts});
        painter.drawTree(stage, kStageToOutput);
        rt::replayFrame(cr.get(), painter.take(), {{0, 0, kOutputWidth, kOutputHeight}});
        cache->endFrame();
        return cache->misses() - before;
    }
};

TEST_F(PictureWarming, TheFramesAClipExpectsAreReadyBeforeItGoesThere) {
    EXPECT_EQ(draw(), 1u) << "the closed door";
    ASSERT_TRUE(warm(later));
    door.gotoAndStop(2);
    EXPECT_EQ(draw(), 2u) << "nothing was expected: the turned box and the lamp's dot are rasterised while drawing";

    door.gotoAndStop(1);
    door.expectFrames(std::vector<std::string>{"nowhere"});
    door.expectFrames(std::vector<int>{0, 2, 7});  // frames it does not have are left out
    EXPECT_EQ(door.expectedFrames(), std::vector<int>{2});
    cache = std::make_unique<rt::PictureCache>(scene.art);
    draw();
    EXPECT_FALSE(warm(steady_clock::now() - std::chrono::seconds(1))) << "no time: nothing is started";
    ASSERT_TRUE(warm(later));
    door.gotoAndStop(2);
    EXPECT_EQ(draw(), 0u) << "drawing the expected frame rasterises nothing";
}

TEST_F(PictureWarming, WhatComesNextIsWarmedBeforeWhatIsNotDrawn) {
    door.expectFrames(std::vector<int>{2});
    auto wanted = [&] { return rt::picturesToWarm(stage, kStageToOutput, 2, 2, scene.art); };
    const rt::PictureKey closedDoor = wanted().front();
    EXPECT_EQ(closedDoor.file, "box.svg");
    EXPECT_EQ(closedDoor.kx, 2) << "drawn now, it comes first";
    for (auto [hide, undo] : {std::pair<std::function<void()>, std::function<void()>>{
                                  [&] { door.setVisible(false); }, [&] { door.setVisible(true); }},
                              {[&] { door.setX(-1000); }, [&] { door.setX(50); }},
                              {[&] { door.setAlpha(0); }, [&] { door.setAlpha(1); }}}) {
        hide();
        std::vector<rt::PictureKey> keys = wanted();
        ASSERT_EQ(keys.size(), 3u) << "the turned box and the lamp's dot of frame 2, the closed door";
        EXPECT_EQ(keys.back(), closedDoor) << "not drawn, it comes last";
        undo();
    }
}

TEST_F(PictureWarming, APanelParkedOffTheStageComesBeforeAHiddenOne) {
    auto hidden = std::make_shared<rt::Picture>("box.svg", 40, 20);
    hidden->setScale(2);  // not the closed door's scale: a bitmap of its own
    hidden->setVisible(false);
    root.addChild(hidden, "hidden");
    auto parked = std::make_shared<rt::Picture>("dot.svg", 10, 10);
    parked->setX(-500);
    root.addChild(parked, "parked");
    std::vector<rt::PictureKey> keys = rt::picturesToWarm(stage, kStageToOutput, 2, 2, scene.art);
    auto at = [&](const char* file, double kx) {
        return std::find_if(keys.begin(), keys.end(), [&](const rt::PictureKey& k) { return k.file == file && k.kx == kx; });
    };
    ASSERT_NE(at("dot.svg", 2), keys.end());
    ASSERT_NE(at("box.svg", 4), keys.end());
    EXPECT_LT(at("dot.svg", 2), at("box.svg", 4)) << "one slide away, the parked panel comes first";
}

TEST_F(PictureWarming, TheClipsAnObjectExpectsToBeGivenOrToShowAreReadyBeforeItGetsThem) {
    draw();
    root.expectChildren({"Lamp", "NoSuchClip"});  // a symbol the art lacks is left out
    ASSERT_TRUE(warm(later));
    root.addChild(rt::MovieClip::create("Lamp", scene.art, scene.registry), "lamp");
    EXPECT_EQ(draw(), 0u) << "the lamp's dot was rasterised ahead";

    root.expectChildren({"Lamp"}, 2);
    ASSERT_TRUE(warm(later));
    root.childAs<rt::MovieClip>("lamp")->gotoAndStop(2);
    EXPECT_EQ(draw(), 0u) << "the lamp's second frame, expected too";
}

TEST(PictureWarmingOrder, APictureFadingInByAnExpectedFrameComesBeforeAHiddenOne) {
    // A hidden panel first, then a dawn whose light is placed clear on frame 1 and shows by frame 3.
    TestScene scene{{R"({"symbol": "Root", "frames": 1, "children": [{"name": "panel", "clip": "Panel"},
                        {"name": "dawn", "clip": "Dawn"}]})",
                     R"({"symbol": "Panel", "frames": 1, "children": [{"picture": "box.svg"}]})",
                     R"({"symbol": "Dawn", "frames": 3, "autoplay": false, "children": [{"picture": "dot.svg",
                        "from": 1, "to": 3, "alpha": 0, "keys": [{"frame": 1, "alpha": 0}, {"frame": 3, "alpha": 1}]}]})"}};
    rt::MovieClip& root = scene.start("Root");
    root.child("panel")->setVisible(false);
    root.childAs<rt::MovieClip>("dawn")->expectFrames(std::vector<int>{3});
    std::vector<rt::PictureKey> wanted = rt::picturesToWarm(scene.runtime->stage(), kStageToOutput, 2, 2, scene.art);
    ASSERT_EQ(wanted.size(), 2u);
    EXPECT_EQ(wanted.front().file, "dot.svg");
}

TEST_F(PictureWarming, TheExpectationsGivenLastComeFirst) {
    // The door expects its room (the box turned at 3x, the lamp's dot); the root then expects a lamp at its
    // second frame (the box at 5x), over the door, as a menu asks for the title over a view.
    auto lampFirst = [&] {  // whether the lamp's box comes right after the closed door
        std::vector<rt::PictureKey> keys = rt::picturesToWarm(stage, kStageToOutput, 2, 2, scene.art);
        return keys.at(1).file == "box.svg" && keys.at(1).kx > 8;
    };
    door.expectFrames(std::vector<int>{2});
    EXPECT_FALSE(lampFirst());
    root.expectChildren({"Lamp"}, 2);
    EXPECT_TRUE(lampFirst()) << "the root asked last, though the door is inside it";
    door.expectFrames(std::vector<int>{1, 2});
    EXPECT_FALSE(lampFirst()) << "the door asked again, for more";
}

TEST(PictureWarmingOrder, TheNextFramesOfAClipThatPlaysComeBeforeWhatIsExpected) {
    // A clip that plays shows a dot on its third frame, then a box that zooms from 2x to 8x on frames 5 to
    // 20; another, stopped, would show a box on its second and expects it; a dot forty frames on is more
    // than a second away.
    TestScene scene{{R"({"symbol": "Root", "frames": 1, "children": [{"name": "play", "clip": "Play"},
                        {"name": "still", "clip": "Still"}]})",
                     R"({"symbol": "Play", "frames": 43, "children": [{"picture": "dot.svg", "from": 3, "to": 3},
                        {"picture": "box.svg", "from": 5, "to": 20, "scale": 2,
                         "keys": [{"frame": 5, "scale": 2}, {"frame": 20, "scale": 8}]},
                        {"picture": "dot.svg", "from": 43, "to": 43, "scale": 3}]})",
                     R"({"symbol": "Still", "frames": 2, "autoplay": false, "children": [
                        {"picture": "box.svg", "from": 2, "to": 2}]})"}};
    rt::MovieClip& root = scene.start("Root");
    root.childAs<rt::MovieClip>("still")->expectFrames(std::vector<int>{2});
    auto wanted = [&] {
        std::vector<std::pair<std::string, int>> order;
        for (const rt::PictureKey& k : rt::picturesToWarm(scene.runtime->stage(), kStageToOutput, 2, 2, scene.art))
            order.emplace_back(k.file, static_cast<int>(std::lround(k.kx)));
        return order;
    };
    using Order = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(wanted(), (Order{{"dot.svg", 2}, {"box.svg", 4}, {"box.svg", 2}}))
        << "the zooming box once, at the scale it enters with";
    root.childAs<rt::MovieClip>("play")->stop();
    EXPECT_EQ(wanted(), (Order{{"box.svg", 2}})) << "stopped, it shows nothing more";
}

TEST(PictureWarmingOrder, OfWhatComesNextAndParkedPanelsThePicturesADraftCannotStandInForComeFirst) {
    // The next frame places a large picture, then a small one; a panel parked off the stage holds a small one.
    TestScene scene{{R"({"symbol": "Root", "frames": 1, "children": [{"name": "next", "clip": "Next"},
                        {"name": "panel", "clip": "Panel", "x": -1000}]})",
                     R"({"symbol": "Next", "frames": 2, "autoplay": false, "children": [
                        {"picture": "box.svg", "from": 2, "to": 2, "scale": 10}, {"picture": "dot.svg", "from": 2, "to": 2}]})",
                     R"({"symbol": "Panel", "frames": 1, "children": [{"picture": "box.svg"}]})"}};
    rt::MovieClip& root = scene.start("Root");
    root.childAs<rt::MovieClip>("next")->expectFrames(std::vector<int>{2});
    auto wanted = [&](double scale) {  // each picture wanted, in order: its file and whether it is the large one
        rt::Matrix toOutput{scale, 0, 0, scale, 0, 0};
        std::vector<std::pair<std::string, bool>> order;
        for (const rt::PictureKey& k : rt::picturesToWarm(scene.runtime->stage(), toOutput, scale, scale, scene.art))
            order.emplace_back(k.file, k.width * k.kx > 100);
        return order;
    };
    using Order = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(wanted(2), (Order{{"dot.svg", false}, {"box.svg", false}, {"box.svg", true}}))
        << "at 2x the large picture has a draft";
    EXPECT_EQ(wanted(1), (Order{{"box.svg", true}, {"dot.svg", false}, {"box.svg", false}}))
        << "at 1x nothing is drafted: the art's order";
}

TEST_F(PictureWarming, AZoomingPictureIsDrawnFromTheBitmapItHasUntilItRests) {
    rt::MotionMemory motion;
    EXPECT_EQ(draw(&motion), 1u) << "the closed door";
    for (double scale : {1.3, 1.7, 2.2}) {
        door.setScale(scale);
        EXPECT_EQ(draw(&motion), 0u) << "zooming to " << scale << ": the bitmap at scale 1 stands in";
    }
    EXPECT_EQ(draw(&motion), 1u) << "at rest it is rasterised at its own scale";
    door.setScale(1.3);
    EXPECT_EQ(draw(&motion), 0u) << "zooming back: the nearest bitmap stands in";
}

/// A 400 x 240 picture with a gradient and curved edges, which a draft draws visibly coarser.
std::string writeDetailedPicture(const TestScene& scene) {
    std::string file = (scene.dir / "pictures" / "detailed.svg").string();
    std::ofstream(file) << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="240")svg"
                        << R"svg( viewBox="0 0 400 240"><defs><linearGradient id="g">)svg"
                        << R"svg(<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#036"/>)svg"
                        << R"svg(</linearGradient></defs><rect width="400" height="240" fill="url(#g)"/>)svg"
                        << R"svg(<circle cx="200" cy="120" r="97.3" fill="none" stroke="#c33" stroke-width="1.5"/>)svg"
                        << R"svg(</svg>)svg";
    return file;
}

TEST_F(PictureWarming, ALargePictureNotReadyIsDrawnFromADraftUntilItsExactBitmapIsWarmed) {
    std::string file = writeDetailedPicture(scene);
    auto picture = std::make_shared<rt::Picture>(file, 400, 240);
    root.addChild(picture);
    const rt::Rect area = picture->ownContentBounds();
    EXPECT_EQ(draw(nullptr, true), 2u) << "the door's small box, exactly, and a draft of the large picture";
    EXPECT_TRUE(cache->has({file, area, 1, 1})) << "the draft, at half the scale";
    EXPECT_FALSE(cache->has({file, area, 2, 2}));
    EXPECT_TRUE(cache->sharpening());
    EXPECT_FALSE(cache->sharpened());

    ASSERT_TRUE(cache->warm({}, later)) << "the exact bitmap is warmed first, wanted or not";
    EXPECT_TRUE(cache->sharpened()) << "the frame should be drawn again";
    EXPECT_EQ(draw(nullptr, true), 0u);
    EXPECT_FALSE(cache->sharpening() || cache->sharpened()) << "drawn exactly: nothing is left to sharpen";

    picture->setScale(1.5);  // a scale not cached: drafted again, then gone before it is sharpened
    EXPECT_EQ(draw(nullptr, true), 1u);
    EXPECT_TRUE(cache->sharpening());
    root.removeChild(picture.get());
    EXPECT_EQ(draw(nullptr, true), 0u);
    EXPECT_FALSE(cache->sharpening()) << "what is not drawn any more is not sharpened";
}

/// The largest difference of one channel between two ARGB32 images of `width` x `height` pixels.
int worstDifference(const unsigned char* a, int strideA, const unsigned char* b, int strideB, int width, int height) {
    int worst = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 4; ++x) worst = std::max(worst, std::abs(a[y * strideA + x] - b[y * strideB + x]));
    return worst;
}

/// The same between the renderer's frame and a PNG, 256 when the PNG cannot be read or has another size.
int worstDifference(const rt::Renderer& renderer, const std::string& png) {
    rt::Surface shot(cairo_image_surface_create_from_png(png.c_str()));
    if (cairo_surface_status(shot.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_width(shot.get()) != renderer.width() ||
        cairo_image_surface_get_height(shot.get()) != renderer.height())
        return 256;
    return worstDifference(renderer.pixels(), renderer.stride(), cairo_image_surface_get_data(shot.get()),
                           cairo_image_surface_get_stride(shot.get()), renderer.width(), renderer.height());
}

TEST_F(PictureWarming, AFrameDrawnWithADraftIsDrawnAgainSharpAndAScreenshotIsNeverADraft) {
    root.addChild(std::make_shared<rt::Picture>(writeDetailedPicture(scene), 400, 240));
    std::string png = (scene.dir / "shot.png").string();
    rt::Renderer screenshots(scene.art, kOutputWidth, kOutputHeight), live(scene.art, kOutputWidth, kOutputHeight);
    ASSERT_TRUE(screenshots.savePng(stage, png));

    ASSERT_TRUE(live.render(stage));
    EXPECT_GT(worstDifference(live, png), 16) << "the first frame shows the draft";
    EXPECT_FALSE(live.render(stage)) << "nothing to draw before the exact bitmap is ready";
    ASSERT_TRUE(live.prepare(stage, later));
    ASSERT_TRUE(live.render(stage)) << "drawn again once it is";
    EXPECT_EQ(worstDifference(live, png), 0);
    EXPECT_FALSE(live.render(stage));
}

TEST_F(PictureWarming, AClipDestroyedWhileExpectedOrHalfWarmedIsHarmless) {
    rt::Renderer renderer(scene.art, kOutputWidth, kOutputHeight);
    renderer.render(stage);
    door.expectFrames(std::vector<int>{2});
    renderer.prepare(stage, steady_clock::now() + std::chrono::microseconds(50));
    root.removeChild(&door);
    EXPECT_TRUE(renderer.prepare(stage, later));
    EXPECT_TRUE(renderer.render(stage));
}

TEST_F(PictureWarming, TheBudgetHoldsAndNeverDropsWhatTheLastFrameDrew) {
    auto key = [](double x) { return rt::PictureKey("box.svg", {x, 0, 40, 20}, 2, 2); };
    auto has = [&](std::initializer_list<double> xs) {
        for (double x : xs)
            if (!cache->has(key(x))) return false;
        return true;
    };
    auto hasNone = [&](std::initializer_list<double> xs) {
        for (double x : xs)
            if (cache->has(key(x))) return false;
        return true;
    };
    size_t one = rt::PictureCache::bytesOf(key(0));
    cache->setBudget(3 * one);
    cache->bitmap("box.svg", key(0).area(), 2, 2);  // drawn
    cache->endFrame();

    EXPECT_TRUE(cache->warm({key(0), key(1), key(2), key(3), key(4)}, later)) << "all that fit are ready";
    EXPECT_TRUE(has({0, 1, 2}));
    EXPECT_TRUE(hasNone({3, 4})) << "beyond the budget nothing is warmed";
    EXPECT_LE(cache->bytes(), 3 * one);

    EXPECT_TRUE(cache->warm({key(3), key(4)}, later));
    EXPECT_TRUE(has({0, 3, 4})) << "the drawn bitmap stays; the newly wanted ones are warmed";
    EXPECT_TRUE(hasNone({1, 2})) << "the least recently used ones made room";
    EXPECT_LE(cache->bytes(), 3 * one);

    cache->bitmap("box.svg", key(0).area(), 2, 2);
    cache->setBudget(0);
    EXPECT_TRUE(has({0})) << "drawn in the frame being drawn";
    cache->endFrame();
    EXPECT_TRUE(has({0})) << "drawn in the last frame";
    cache->endFrame();
    EXPECT_TRUE(hasNone({0, 3, 4}));
    EXPECT_EQ(cache->bytes(), 0u);
}

TEST_F(PictureWarming, APictureRasterisedAgainWhileDrawingIsKeptOverWhatIsWarmed) {
    auto key = [](double x) { return rt::PictureKey("box.svg", {x, 0, 40, 20}, 2, 2); };
    const rt::PictureKey sparkle = key(100);
    size_t one = rt::PictureCache::bytesOf(sparkle);
    auto showAndClose = [&] {  // shown for a frame by code that nothing expected, then gone
        cache->bitmap(sparkle.file, sparkle.area(), 2, 2);
        cache->endFrame();
        cache->endFrame();
    };
    std::vector<rt::PictureKey> wanted;
    for (int i = 0; i < 8; ++i) wanted.push_back(key(i));
    cache->setBudget(8 * one);
    showAndClose();
    ASSERT_TRUE(cache->warm(wanted, later));
    EXPECT_FALSE(cache->has(sparkle)) << "shown once, it made room for what is wanted";
    showAndClose();
    ASSERT_TRUE(cache->warm(wanted, later));
    EXPECT_TRUE(cache->has(sparkle)) << "shown again, it is kept";
    EXPECT_FALSE(cache->has(wanted.back())) << "the warming left it room";
    EXPECT_LE(cache->bytes(), 8 * one);
}

TEST_F(PictureWarming, APictureTooLargeForWhatIsLeftOfTheBudgetLeavesItToSmallerOnes) {
    rt::PictureKey small("box.svg", {0, 0, 40, 20}, 2, 2), large("box.svg", {0, 0, 40, 20}, 4, 4),
        next("dot.svg", {0, 0, 10, 10}, 2, 2);
    cache->setBudget(rt::PictureCache::bytesOf(small) + rt::PictureCache::bytesOf(next));
    EXPECT_TRUE(cache->warm({small, large, next}, later));
    EXPECT_TRUE(cache->has(small) && cache->has(next));
    EXPECT_FALSE(cache->has(large));
}

TEST_F(PictureWarming, APictureBeyondTheBudgetIsParsedAheadButNotRasterised) {
    rt::PictureKey dot("dot.svg", {0, 0, 10, 10}, 2, 2);
    cache->setBudget(0);
    steady_clock::time_point past = steady_clock::now() - std::chrono::seconds(1);
    EXPECT_FALSE(cache->warm({dot}, past)) << "no time to parse it";
    EXPECT_TRUE(cache->warm({dot}, later));
    EXPECT_FALSE(cache->has(dot));
    EXPECT_TRUE(cache->warm({dot}, past)) << "parsed: nothing is left to start";
}

TEST_F(PictureWarming, APictureWarmedBandByBandHasThePixelsOfOneDrawnInOnePass) {
    // Gradients, a group with opacity, a stroke and text: what banding could cut wrongly. The translucent
    // ground reaches every edge, so that nothing is trimmed and alpha is kept.
    std::string file = (scene.dir / "pictures" / "scene.svg").string();
    std::ofstream(file) << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="240" viewBox="0 0 400 240">)svg"
                        << R"svg(<defs><radialGradient id="g"><stop offset="0" stop-color="#fff"/>)svg"
                        << R"svg(<stop offset="1" stop-color="#036"/></radialGradient></defs>)svg"
                        << R"svg(<rect width="400" height="240" fill="url(#g)" opacity="0.6"/>)svg"
                        << R"svg(<g opacity="0.5"><circle cx="120" cy="100" r="90" fill="#c33"/>)svg"
                        << R"svg(<circle cx="180" cy="140" r="70" fill="#3c3"/></g>)svg"
                        << R"svg(<path d="M 10 230 Q 200 -40 390 230" fill="none" stroke="#222" stroke-width="7"/>)svg"
                        << R"svg(<text x="200" y="130" font-family="DejaVu Sans" font-size="40" text-anchor="middle")svg"
                        << R"svg( fill="#ffffff">BANDS</text></svg>)svg";
    rt::Rect area{0, 0, 400, 240};
    rt::PictureKey key(file, area, 4, 4);  // 1600 x 960 pixels
    int steps = 1;
    while (!cache->warm({key}, steady_clock::now() + std::chrono::microseconds(300))) ++steps;
    EXPECT_GT(steps, 2) << "rasterised over several idle slices";
    const rt::Bitmap& banded = cache->bitmap(file, area, 4, 4);
    EXPECT_EQ(cache->misses(), 0u);

    rt::Bitmap onePass = rt::Bitmap::blank(area, 4, 4);
    ASSERT_TRUE(cache->draw(onePass.context().get(), file, area));
    cairo_surface_flush(onePass.surface.get());
    ASSERT_FALSE(banded.opaque);
    ASSERT_EQ(banded.width(), onePass.width());
    ASSERT_EQ(banded.height(), onePass.height());
    int stride = cairo_image_surface_get_stride(onePass.surface.get());
    EXPECT_LE(worstDifference(cairo_image_surface_get_data(banded.surface.get()), stride,
                              cairo_image_surface_get_data(onePass.surface.get()), stride, onePass.width(),
                              onePass.height()),
              1)
        << "per channel";
}

}  // namespace
