// Partial redraws: a frame drawn again only where something changed must be the
// frame a full draw of the same stage gives, and a small change must draw little.
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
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

// Fixture pictures: background.svg 800x480 opaque, square.svg 20x20 red, bar.svg 40x10 blue, circle.svg 40x40.
const std::string kArtDir = OE_FIXTURES_DIR "/render";

/// Empty when both frames agree pixel for pixel; otherwise where and how they differ.
std::string differences(const rt::Renderer& got, const rt::Renderer& want) {
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < want.height(); ++y) {
        const auto* g = reinterpret_cast<const uint32_t*>(got.pixels() + y * got.stride());
        const auto* w = reinterpret_cast<const uint32_t*>(want.pixels() + y * want.stride());
        for (int x = 0; x < want.width(); ++x) {
            // Only the three colour bytes count; the top byte is masked off, so 0xFF204060 and
            // 0x00204060 agree.
            if ((g[x] & 0xFFFFFF) == (w[x] & 0xFFFFFF)) continue;
            // std::hex stays in force for the second colour too; the coordinates come before it
            // and stay decimal.
            if (count++ == 0)
                first << "first at (" << x << ", " << y << "): " << std::hex << (g[x] & 0xFFFFFF) << " instead of "
                      << (w[x] & 0xFFFFFF);
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, " + first.str();
}

// Adds up the rectangles of the last frame. Pixels lying in two of them would count twice, so the
// sum is never less than the area drawn again.
long damagedArea(const rt::Renderer& r) {
    long sum = 0;
    for (const rt::IntRect& rect : r.damage()) sum += rect.area();
    return sum;
}

class RenderDamage : public testing::Test {
protected:
    rt::Picture& picture(rt::DisplayObject& parent, const std::string& file, double w, double h, double x, double y) {
        auto& p = addNew<rt::Picture>(parent, file, w, h);
        p.setPosition(x, y);
        return p;
    }
    rt::MovieClip& clipHolding(const std::string& file, double w, double h, double x, double y) {
        auto& clip = addNew<rt::MovieClip>(stage);
        clip.setPosition(x, y);
        picture(clip, file, w, h, 0, 0);
        return clip;
    }

    rt::ArtLibrary art = rt::ArtLibrary::load(kArtDir);
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    rt::Runtime runtime{art, registry, devices.platform(), app::kProduct.stage};
    rt::Stage& stage = runtime.stage();
};

// Two renderers per output size follow the same stage: one redraws only the changes, the other
// gets a new frame buffer before each step. After a step both must show the same colours, and the
// first must have stayed within the step's share of the frame.
TEST_F(RenderDamage, EveryChangeDrawnInPlaceGivesTheFrameOfAFullDraw) {
    picture(stage, "background.svg", 800, 480, 0, 0);
    auto& clock = addNew<rt::TextField>(stage, rt::TextFormat{.width = 90, .height = 30, .size = 20});
    clock.setPosition(690, 10);
    clock.setText("00:11");
    // `low` fills 100 to 120 both ways and `high` 110 to 150 by 105 to 115, so they share a patch
    // of 10 x 10 pixels where their stacking order shows. They are children 2 and 3, after the
    // background and the clock; moving `high` to index 2 puts it beneath `low`.
    rt::MovieClip& low = clipHolding("square.svg", 20, 20, 100, 100);
    rt::MovieClip& high = clipHolding("bar.svg", 40, 10, 110, 105);
    rt::MovieClip& faded = clipHolding("circle.svg", 40, 40, 200, 200);
    rt::MovieClip& strip = clipHolding("circle.svg", 40, 40, 300, 300);
    strip.setMask(rt::Rect{0, 0, 20, 40});
    rt::MovieClip& glowing = clipHolding("square.svg", 20, 20, 500, 100);
    glowing.setFilters({rt::GlowFilter{.color = 0x00FF00, .blurX = 6, .blurY = 6, .strength = 2}});
    // The clip's second child: the filter covers the text too, and childAt(0) in a later step is
    // still the square.
    auto& glowingText = addNew<rt::TextField>(glowing, rt::TextFormat{.width = 40, .height = 20});
    glowingText.setText("1");
    auto& score = addNew<rt::TextField>(stage, rt::TextFormat{.width = 50, .height = 24, .size = 16});
    score.setPosition(560, 12);
    score.setText("400");
    rt::Picture& turner = picture(stage, "bar.svg", 40, 10, 450, 350);
    rt::MovieClip* doomed = &clipHolding("square.svg", 20, 20, 600, 300);
    auto& flakes = addNew<rt::SpriteBatch>(stage, rt::CircleSample{5, 0xFFFFFF});
    flakes.positions() = {{50, 400}, {80, 420}, {700, 300}};
    rt::Picture* iris = &picture(stage, "circle.svg", 40, 40, 350, 50);
    rt::Picture& enlarged = picture(stage, "square.svg", 20, 20, 600, 400);
    enlarged.setScale(1.1);  // between cached scales: sampled between pixels, reaching past its edges
    // It covers 90 to 170 by 90 to 130, which takes in both clips whole. Once moved down to y =
    // 101 it uncovers the top two rows of `low`, by then at y = 99, and still hides `high`, which
    // starts at 105.
    rt::Picture& closeUp = picture(stage, "background.svg", 80, 40, 90, 90);  // opaque, over `low` and `high`
    closeUp.setVisible(false);

    struct Step {
        const char* what;
        std::function<void()> change;
        // At 800x480 a share of 0.02 is 7680 pixels; the clock's box of 90 x 30 takes 2700 of
        // them.
        double maxShare;  // of the frame that may be drawn again
    };
    // Each step starts from the stage the one before left, so the order matters. The step with an
    // empty change must follow the turns: its smooth frame is due only because the picture has
    // just turned.
    const std::vector<Step> steps = {
        {"a text changes", [&] { clock.setText("00:12"); }, 0.02},
        {"two texts change", [&] { clock.setText("00:13"); score.setText("399"); }, 0.02},
        {"a text changes in a glowing clip", [&] { glowingText.setText("2"); }, 0.02},
        {"a text changes as a clip moves", [&] { clock.setText("00:14"); low.setPosition(101, 99); }, 0.02},
        {"a text changes while hidden", [&] { score.setVisible(false); score.setText("398"); }, 0.02},
        {"and is shown again", [&] { score.setVisible(true); }, 0.02},
        {"a text is emptied", [&] { score.setText(""); }, 0.02},
        {"a clip moves", [&] { low.setPosition(103.5, 98); }, 0.02},
        {"a clip is hidden", [&] { high.setVisible(false); }, 0.02},
        {"and shown again", [&] { high.setVisible(true); }, 0.02},
        {"alpha changes", [&] { faded.setAlpha(0.4); }, 0.02},
        {"two overlapping clips swap places in the stacking order", [&] { stage.setChildIndex(&high, 2); }, 0.02},
        {"a mask moves", [&] { strip.setMask(rt::Rect{10, 5, 20, 30}); }, 0.02},
        {"a filtered clip's content moves", [&] { glowing.childAt(0)->setX(6); }, 0.02},
        {"a clip is removed and a new one added where it was",
         [&] {
             stage.removeChild(doomed);
             doomed = &clipHolding("bar.svg", 40, 10, 600, 305);
         },
         0.02},
        {"a picture turns", [&] { turner.setRotation(20); }, 0.02},
        {"it turns on", [&] { turner.setRotation(35); }, 0.02},
        {"at rest it is drawn smoothly", [] {}, 0.02},
        {"sprite copies fall", [&] { flakes.positions()[1].y += 7; }, 0.02},
        {"an iris opens", [&] {
             iris->values<rt::IrisState>().progress = 0.5;
             // The progress is written straight into the stored state, so the stage is told by
             // hand that something changed.
             stage.bumpRevision();
         },
         0.02},
        {"a picture drawn enlarged moves by a fraction", [&] { enlarged.setPosition(640.3, 380.6); }, 0.02},
        {"an opaque close-up opens over two clips", [&] { closeUp.setVisible(true); }, 0.02},
        {"a clip moves under it", [&] { low.setPosition(104, 99); }, 0.02},
        {"it moves off one of them", [&] { closeUp.setPosition(90, 101); }, 0.02},
        {"it closes", [&] { closeUp.setVisible(false); }, 0.02},
        {"the background turns, covering everything", [&] { stage.childAt(0)->setRotation(1); }, 1},
    };

    // At the stage's size, and stretched, where edges fall between pixels and bitmaps are sampled.
    struct Output {
        int width, height;
        std::unique_ptr<rt::Renderer> incremental, full;
    };
    std::vector<Output> outputs;
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1030, 700}})
        outputs.push_back({w, h, std::make_unique<rt::Renderer>(art, w, h), std::make_unique<rt::Renderer>(art, w, h)});
    // The first frame is drawn whole, so it is done before the steps, whose limits it would
    // exceed.
    for (Output& o : outputs) {
        o.incremental->render(stage);
        o.full->render(stage);
    }
    for (const Step& step : steps) {
        step.change();
        for (Output& o : outputs) {
            SCOPED_TRACE(std::string(step.what) + " at " + std::to_string(o.width) + "x" + std::to_string(o.height));
            ASSERT_TRUE(o.incremental->render(stage));
            o.full->resize(o.width, o.height);  // a new frame buffer: drawn whole, with the same history of motion
            o.full->render(stage);
            EXPECT_EQ(differences(*o.incremental, *o.full), "");
            EXPECT_LE(damagedArea(*o.incremental), step.maxShare * o.width * o.height);
        }
    }
    for (Output& o : outputs) {
        o.incremental->render(stage);  // the turned background at rest, drawn smoothly
        EXPECT_FALSE(o.incremental->render(stage)) << "nothing changed";
        // A render that draws nothing empties the list instead of leaving the last frame's
        // rectangles in it.
        EXPECT_TRUE(o.incremental->damage().empty());
    }
}

// At twice the stage's size, compares the reported rectangles with boxes worked out by hand from
// the fields' positions.
TEST_F(RenderDamage, ATextChangeDrawsItsBoxAndAResizeOrAShotDrawsEverything) {
    picture(stage, "background.svg", 800, 480, 0, 0);
    auto& clock = addNew<rt::TextField>(stage, rt::TextFormat{.width = 90, .height = 30, .size = 20});
    clock.setPosition(345, 10);
    clock.setText("00:11");
    rt::Renderer renderer(art, 1600, 960);  // the box is at (690, 20), 180 x 60 pixels
    renderer.render(stage);
    EXPECT_EQ(renderer.damage(), std::vector<rt::IntRect>({{0, 0, 1600, 960}})) << "the first frame";

    clock.setText("00:12");
    ASSERT_TRUE(renderer.render(stage));
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(renderer.damage().empty());
    // The text's box with a margin of two pixels on each side: 690 - 2 = 688 and 180 + 2 * 2 =
    // 184.
    for (const rt::IntRect& r : renderer.damage())
        EXPECT_TRUE(rt::IntRect({688, 18, 184, 64}).contains(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;

    // A lower box beside it: the damage is the two boxes, not the bands of rows they make together.
    auto& score = addNew<rt::TextField>(stage, rt::TextFormat{.width = 40, .height = 20, .size = 16});
    // On the output this box covers 890 to 970 by 30 to 70, beside the clock's 690 to 870 by 20 to
    // 80: they share rows, with a gap of 20 pixels between them.
    score.setPosition(445, 15);
    // Draws the new field first, so that the next frame's damage comes from the two text changes
    // alone.
    renderer.render(stage);
    clock.setText("00:13");
    score.setText("7");
    ASSERT_TRUE(renderer.render(stage));
    EXPECT_EQ(renderer.damage().size(), 2u);

    // The size is the same as before, yet the frame buffer is new, so nothing of the old frame can
    // be kept.
    renderer.resize(1600, 960);
    renderer.render(stage);
    EXPECT_EQ(renderer.damage(), std::vector<rt::IntRect>({{0, 0, 1600, 960}})) << "after a resize";
}

}  // namespace
