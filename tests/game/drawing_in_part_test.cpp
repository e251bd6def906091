// Frames drawn in part over a real session of the game: after every step the
// frame the renderer kept up to date, redrawing only what changed since the
// frame before, is pixel for pixel the frame a full draw of that moment gives.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "runtime/render/renderer.h"
#include "runtime/stage.h"
#include "tests/game/game_harness.h"

namespace {

/// How many pixels of the two frames differ.
int differingPixels(const rt::Renderer& a, const rt::Renderer& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += std::memcmp(a.pixels() + y * a.stride() + 4 * x, b.pixels() + y * b.stride() + 4 * x, 4) != 0;
    return count;
}

TEST(DrawingInPart, EveryStepOfASessionLooksAsAFullDrawOfIt) {
    GameHarness game;
    const rt::Stage& stage = game.runtime->stage();
    // The twin draws every frame too, so that both remember the same motion; before each comparison it is
    // resized, which makes it draw the whole frame.
    rt::Renderer inPart(game.runtime->art(), 800, 480), twin(game.runtime->art(), 800, 480);
    game.runtime->setAfterFrame([&] {
        inPart.render(stage);
        twin.render(stage);
    });
    game.startNewGame();
    const char* const steps[] = {
        "wait 2000",                                     // the clock ticks over a still room
        "tap dor1.dor.m1", "settle",                     // a close-up opens over the room
        "tap dor1.dor.m1.@Symbol46_181.w1", "settle",    // and one inside it
        "tap dor1.dor.m1.@Symbol46_181.ss", "settle",    // an object goes into the strip
        "tap dor1.Down_btn", "settle",
        "tap dor1.dor.m2", "settle", "tap dor1.dor.m2.@Symbol325_175.w1", "wait 100",  // mid-animation
        "settle", "tap dor1.Down_btn", "settle",
        "tap Right_btn", "settle", "tap Left_btn", "wait 60",
        "tap menubtn", "wait 200", "tap menubg.close_btn", "settle",
        "tap Right_btn", "tap Right_btn", "settle", "wait 1500",
    };
    for (const char* step : steps) {
        game.run(step);
        inPart.render(stage);
        twin.resize(800, 480);
        twin.render(stage);
        ASSERT_EQ(differingPixels(inPart, twin), 0) << "after \"" << step << "\"";
    }
}

}  // namespace
