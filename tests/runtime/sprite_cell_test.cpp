// A sprite batch whose copies have a cell of their own: each copy's bitmap
// stands with its top-left corner at the copy's position and the sample's
// origin at the cell's origin inside it.
#include <gtest/gtest.h>

#include "runtime/render/renderer.h"
#include "runtime/sprite_batch.h"
#include "runtime/stage.h"
#include "tests/runtime/test_scene.h"

namespace {

uint32_t rgbAt(const rt::Renderer& r, int x, int y) {
    return *reinterpret_cast<const uint32_t*>(r.pixels() + y * r.stride() + x * 4) & 0xFFFFFF;
}

TEST(SpriteCellTest, CopiesStandAtTheirCellsTopLeftCornerAndAreCutToTheCell) {
    TestScene scene{{R"({"symbol": "Root"})"}};
    rt::MovieClip& root = scene.start("Root");
    auto batch = std::make_shared<rt::SpriteBatch>(rt::CircleSample{5, 0x00FF00});
    batch->setCell({14, 14, {7, 7}});
    batch->positions() = {{100, 100}, {300, 200}};
    auto& flakes = *batch;
    root.addChild(std::move(batch));

    EXPECT_EQ(flakes.ownContentBounds().x, 100);
    EXPECT_EQ(flakes.ownContentBounds().width, 214);
    rt::Renderer renderer(scene.art, 800, 480);
    renderer.render(scene.runtime->stage());
    EXPECT_EQ(rgbAt(renderer, 107, 107), 0x00FF00u) << "the circle's centre is the cell's origin";
    EXPECT_EQ(rgbAt(renderer, 307, 207), 0x00FF00u);
    EXPECT_EQ(rgbAt(renderer, 100, 100), 0xFFFFFFu) << "the cell's corner lies outside the circle";

    flakes.setCell({6, 14, {7, 7}});  // narrower than the circle: its right half is cut off
    renderer.render(scene.runtime->stage());
    EXPECT_EQ(rgbAt(renderer, 104, 107), 0x00FF00u);
    EXPECT_EQ(rgbAt(renderer, 109, 107), 0xFFFFFFu);
}

}  // namespace
