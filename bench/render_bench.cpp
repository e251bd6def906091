// Frame times of the renderer, each as a multiple of one memcpy of the
// output-sized frame buffer (F at 800x480, F2 at 1600x960), measured around it
// in the same run. A frame is render() plus the present (a copy of the
// rectangles it drew into another buffer, as the window does).
//
//   worst frame: an opaque 800x480 background, 40 cached pictures of 48 to 240 pixels
//                (8 turning, 32 scaling with alpha, all changing every frame), 3 moving glows
//                and 1,024 snow flakes in 32 sprite batches; the pictures are sized like the
//                game's own pictures of 48 to 240 pixels, and, heavier, spread evenly over that range
//   pathological frame: the same with all 40 pictures turning, at 1600x960
//   held still: a whole frame of the runtime (clock, tick, tweens) and the renderer over the
//               worst frame's scene held still, and the same where one text field changes
//               each frame (the goals of these are measured in a game room, by the playthrough)
//   snow alone, and the worst frame at twice the stage size and at a 4:3 window;
//   the cold frame: every one of the game's pictures drawn anew (nothing cached yet), at 800x480
//   and at a 4:3 window, where pictures are drawn at one scale and then stretched.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/product.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/sprite_batch.h"
#include "runtime/text_field.h"
#include "bench/bench_goal.h"

namespace {

const std::string kFixtureDir =
    (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/render").string();

using Clock = std::chrono::steady_clock;

/// Median over `rounds` of the mean time of `frames` calls, in microseconds.
double medianMicros(const std::function<void()>& frame, int frames, int rounds) {
    for (int i = 0; i < 30; ++i) frame();  // fill the caches
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        auto start = Clock::now();
        for (int i = 0; i < frames; ++i) frame();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// 40 sides spread evenly from 48 to 240 pixels.
std::vector<double> evenSides() {
    std::vector<double> sides;
    for (int i = 0; i < 40; ++i) sides.push_back(48 + 192.0 * i / 39);
    return sides;
}

/// 40 sides picked evenly by rank from the game's pictures whose larger side is 48 to 240 pixels.
std::vector<double> gameSides() {
    rt::ArtLibrary art = rt::ArtLibrary::load(OE_ART_DIR);
    std::set<std::string> seen;
    std::vector<double> all;
    for (const auto& [symbol, def] : art.clips())
        for (const rt::Placement& p : def.placements) {
            double side = std::max(p.pictureWidth, p.pictureHeight);
            if (p.kind == rt::Placement::Kind::Picture && side >= 48 && side <= 240 && seen.insert(p.picture).second)
                all.push_back(std::sqrt(p.pictureWidth * p.pictureHeight));
        }
    std::sort(all.begin(), all.end());
    std::vector<double> sides;
    for (size_t i = 0; i < 40 && !all.empty(); ++i) sides.push_back(all[i * (all.size() - 1) / 39]);
    return sides;
}

// Snow as the effect makes it: 32 depth layers of 32 flakes, near ones larger, more blurred and faster.
struct Snow {
    std::vector<rt::SpriteBatch*> layers;
    int tick = 0;

    explicit Snow(rt::DisplayObject& parent) {
        uint32_t seed = 12345;
        auto random = [&seed] { return (seed = seed * 1664525 + 1013904223) / 4294967296.0; };
        for (int d = 0; d < 32; ++d) {
            double f = 330.0 / (55 + 20 * d);
            double blur = d <= 6 ? 0.4 * (14 - 2 * d) : 0.8;
            auto batch = std::make_shared<rt::SpriteBatch>(rt::CircleSample{5, 0xFFFFFF}, f / 6, blur, 2);
            for (int i = 0; i < 32; ++i)
                batch->positions().push_back({static_cast<float>(random() * 800), static_cast<float>(random() * 480)});
            layers.push_back(batch.get());
            parent.addChild(batch);
        }
    }
    void fall() {
        tick ^= 1;
        for (int d = 0; d < 32; ++d) {
            if (d >= 8 && !tick) continue;
            float dy = static_cast<float>(330.0 / (55 + 20 * d) * 0.4 * (d >= 8 ? 2 : 1));
            for (rt::SpritePosition& p : layers[static_cast<size_t>(d)]->positions()) {
                p.y += dy;
                if (p.y > 480) p.y = -16;
            }
        }
    }
};

// The worst frame of the game: everything that may change at once. Every fifth picture turns.
struct BusyScene {
    std::vector<rt::Picture*> turning, scaling, glowing;
    std::unique_ptr<Snow> snow;
    double t = 0;

    BusyScene(rt::Stage& stage, const std::vector<double>& sides, bool withSnow, bool allTurn = false) {
        if (!sides.empty()) stage.addChild(std::make_shared<rt::Picture>("background.svg", 800, 480));
        for (size_t i = 0; i < sides.size(); ++i) {
            double s = sides[i];
            auto p = std::make_shared<rt::Picture>("circle.svg", s, s, rt::Point{s / 2, s / 2});
            p->setPosition(50 + static_cast<double>(i % 8) * 100, 48 + static_cast<double>(i / 8) * 96);
            (allTurn || i % 5 == 0 ? turning : scaling).push_back(p.get());
            stage.addChild(p);
        }
        for (int i = 0; i < (sides.empty() ? 0 : 3); ++i) {
            auto p = std::make_shared<rt::Picture>("square.svg", 64, 64);
            p->setFilters({rt::GlowFilter{.color = 0x00CCFF, .blurX = 8, .blurY = 8, .strength = 3, .quality = 2}});
            glowing.push_back(p.get());
            stage.addChild(p);
        }
        if (withSnow) snow = std::make_unique<Snow>(stage);
    }
    void step() {
        t += 1.0 / 30;
        for (rt::Picture* p : turning) p->setRotation(p->rotation() + 3);
        for (size_t i = 0; i < scaling.size(); ++i) {
            scaling[i]->setScale(1 + 0.2 * std::sin(t + static_cast<double>(i)));
            scaling[i]->setAlpha(0.6 + 0.3 * std::sin(1.3 * t + static_cast<double>(i)));
        }
        for (size_t i = 0; i < glowing.size(); ++i)
            glowing[i]->setPosition(200 + 150 * static_cast<double>(i) + 40 * std::sin(t), 380 + 20 * std::cos(t));
        if (snow) snow->fall();
    }
};

struct Bench {
    rt::ArtLibrary art = rt::ArtLibrary::load(kFixtureDir);
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;

    /// Median time of one frame at the output size, present included.
    double frameMicros(int width, int height, const std::vector<double>& sides, bool snow, bool allTurn = false) {
        rt::Runtime runtime(art, registry, devices.platform(), app::kProduct.stage);
        BusyScene scene(runtime.stage(), sides, snow, allTurn);
        rt::Renderer renderer(art, width, height);
        std::vector<uint8_t> screen(static_cast<size_t>(renderer.stride()) * height);
        return medianMicros(
            [&] {
                scene.step();
                if (renderer.render(runtime.stage())) renderer.copyDamage(screen.data(), renderer.stride());
            },
            100, 7);
    }

    /// Median time of a frame that draws each of the game's pictures with nothing cached yet.
    double coldMicros(int width, int height) {
        rt::ArtLibrary game = rt::ArtLibrary::load(OE_ART_DIR);
        rt::Runtime runtime(game, registry, devices.platform(), app::kProduct.stage);
        std::set<std::string> seen;
        for (const auto& [symbol, def] : game.clips())
            for (const rt::Placement& p : def.placements)
                if (p.kind == rt::Placement::Kind::Picture && seen.insert(p.picture).second)
                    runtime.stage().addChild(
                        std::make_shared<rt::Picture>(p.picture, p.pictureWidth, p.pictureHeight));
        std::vector<double> times;
        for (int round = 0; round < 5; ++round) {
            rt::Renderer renderer(game, width, height);
            auto start = Clock::now();
            renderer.render(runtime.stage());
            times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    /// Median time of a whole runtime frame and its drawing over a static room; with `clockText`
    /// one text field, like the play clock's, changes every frame.
    double staticRoomMicros(const std::vector<double>& sides, bool clockText) {
        rt::Runtime runtime(art, registry, devices.platform(), app::kProduct.stage);
        BusyScene scene(runtime.stage(), sides, true);
        auto field = std::make_shared<rt::TextField>(rt::TextFormat{.width = 90, .height = 30, .size = 20});
        field->setPosition(690, 10);
        runtime.stage().addChild(field);
        rt::Renderer renderer(art, 800, 480);
        std::vector<uint8_t> screen(static_cast<size_t>(renderer.stride()) * 480);
        int seconds = 0;
        return medianMicros(
            [&] {
                if (clockText) field->setText("00:" + std::to_string(10 + ++seconds % 50));
                runtime.advance(1000.0 / 30);
                if (renderer.render(runtime.stage())) renderer.copyDamage(screen.data(), renderer.stride());
            },
            clockText ? 300 : 3000, 7);
    }
};

/// A frame's time, in microseconds and as a multiple of the floor it was divided by.
struct Figure {
    double micros, times, floor;
};

/// Runs `measure` between two memcpy floors of a `width` x `height` frame.
Figure measureFrame(int width, int height, const std::function<double()>& measure) {
    double before = bench::memcpyMicros(width, height);
    double micros = measure();
    double floor = (before + bench::memcpyMicros(width, height)) / 2;
    return {micros, micros / floor, floor};
}

void report(const char* what, Figure figure) {
    std::printf("%-44s %10.2f us %8.3f x memcpy\n", what, figure.micros, figure.times);
}

double meanArea(const std::vector<double>& sides) {
    double sum = 0;
    for (double s : sides) sum += s * s;
    return sides.empty() ? 0 : sum / static_cast<double>(sides.size());
}

}  // namespace

int main() {
    Bench bench;
    std::vector<double> game, even = evenSides();
    try {
        game = gameSides();
    } catch (const rt::ArtError& e) {
        std::fprintf(stderr, "cannot read the game's art: %s\n", e.what());
        return 1;
    }
    std::printf("mean picture area: %.0f px sized like the game's pictures, %.0f px spread evenly\n",
                meanArea(game), meanArea(even));

    auto worst = measureFrame(800, 480, [&] { return bench.frameMicros(800, 480, game, true); });
    report("worst frame, 800x480", worst);
    report("worst frame, 800x480, sides spread evenly",
           measureFrame(800, 480, [&] { return bench.frameMicros(800, 480, even, true); }));
    report("1,024 snow flakes alone, 800x480",
           measureFrame(800, 480, [&] { return bench.frameMicros(800, 480, {}, true); }));
    auto worst2 = measureFrame(1600, 960, [&] { return bench.frameMicros(1600, 960, game, true); });
    report("worst frame, 1600x960", worst2);
    report("worst frame, 960x720", measureFrame(960, 720, [&] { return bench.frameMicros(960, 720, game, true); }));
    auto turning2 = measureFrame(1600, 960, [&] { return bench.frameMicros(1600, 960, game, true, true); });
    report("all 40 turning, 1600x960", turning2);
    auto idle = measureFrame(800, 480, [&] { return bench.staticRoomMicros(game, false); });
    report("idle pass of a busy scene held still, 800x480", idle);
    auto clock = measureFrame(800, 480, [&] { return bench.staticRoomMicros(game, true); });
    report("the same, a text field changing, drawn in part", clock);
    std::printf("cold frame, every picture drawn anew: %.0f us at 800x480, %.0f us at 960x720\n",
                bench.coldMicros(800, 480), bench.coldMicros(960, 720));
    bench::goal("worst frame, 800x480", worst.times, 30, "F", bench::floorNote("F", worst.floor, 800, 480));
    bench::goal("worst frame, 1600x960", worst2.times, 60, "F2", bench::floorNote("F2", worst2.floor, 1600, 960));
    bench::goal("all 40 turning, 1600x960", turning2.micros / 1000, 16, "ms");
}
