// One frame of the game's snow effect with its default 1,024 flakes at
// 800x480: the tick that moves the flakes, the drawing and the present (a copy
// of the frame buffer to the screen's), as a multiple F of one memcpy of the
// frame buffer measured in the same run.
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "game/effects/snow_effect.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "bench/bench_goal.h"

namespace {

namespace fs = std::filesystem;

/// A runtime whose main timeline holds nothing but a set-up snow effect.
struct SnowScene {
    SnowScene() : dir(fs::temp_directory_path() / ("oe-snow-bench-" + std::to_string(std::random_device{}()))),
                  art(dir.string()) {
        fs::create_directories(dir / "pictures");
        art.addClipJson(R"({"symbol": "Root"})", "Root.json");
        runtime = std::make_unique<rt::Runtime>(art, registry, devices.platform());
        auto snow = std::make_shared<game::SnowEffect>(2024u);
        runtime->start("Root").addChild(snow, "snow");
        snow->setComponentInspectorSetting(false);
        snow->setWind(0.5);
    }
    ~SnowScene() {
        runtime.reset();
        fs::remove_all(dir);
    }
    fs::path dir;
    rt::ArtLibrary art;
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    std::unique_ptr<rt::Runtime> runtime;
};

}  // namespace

int main() {
    SnowScene scene;
    rt::Renderer renderer(scene.art, 800, 480);
    rt::Stage& stage = scene.runtime->stage();
    std::vector<uint8_t> screen(static_cast<size_t>(renderer.stride()) * 480);
    auto frame = [&] {
        stage.tick();
        if (renderer.render(stage)) std::memcpy(screen.data(), renderer.pixels(), screen.size());
    };
    for (int i = 0; i < 30; ++i) frame();  // the flake bitmaps are made once, before timing
    double before = bench::memcpyMicros(800, 480);
    double micros = bench::medianMicros(frame, 300, 9);
    double floor = (before + bench::memcpyMicros(800, 480)) / 2;
    std::printf("snow frame: %.1f us, memcpy %.1f us\n", micros, floor);
    bench::goal("snow, 1,024 flakes, 800x480", micros / floor, 12, "F");
}
