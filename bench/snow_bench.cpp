// One frame of the snow effect with its default 1,024 flakes: the per-frame
// update and the drawing with the renderer at 800 x 480, reported as a
// multiple of one memcpy of the 800 x 480 x 4 frame buffer measured in the
// same run ("x_memcpy"; the aim is at most 12).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

namespace {

namespace fs = std::filesystem;

constexpr size_t kFrameBytes = 800 * 480 * 4;

/// Median seconds of one memcpy of the frame buffer.
double memcpySeconds() {
    std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes, 2);
    std::vector<double> rounds;
    for (int r = 0; r < 9; ++r) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i) {
            std::memcpy(to.data(), from.data(), kFrameBytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        rounds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 100);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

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

void BM_SnowFrame(benchmark::State& state) {
    SnowScene scene;
    rt::Renderer renderer(scene.art, 800, 480);
    rt::Stage& stage = scene.runtime->stage();
    for (int i = 0; i < 30; ++i) {  // the flake bitmaps are made once, before timing
        stage.tick();
        renderer.render(stage);
    }
    double before = memcpySeconds();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        stage.tick();
        benchmark::DoNotOptimize(renderer.render(stage));
    }
    double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   static_cast<double>(state.iterations());
    double copy = (before + memcpySeconds()) / 2;
    state.counters["x_memcpy"] = frame / copy;
    state.counters["memcpy_us"] = copy * 1e6;
}
BENCHMARK(BM_SnowFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FrameBufferMemcpy(benchmark::State& state) {
    std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kFrameBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameBufferMemcpy)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
