// One frame of the title with its snow as the game draws it, at 800x480 and
// at 1600x960: the game played by the recorded walk to the title, then the
// runtime's frame (the tick that moves the flakes), the drawing and the
// window's present (an SDL window on the dummy video driver), as a multiple F
// of one memcpy of the frame buffer measured in the same run. Also the snow
// effect alone with its default 1,024 flakes on an empty stage at 800x480.
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "app/product.h"
#include "game/effects/snow_effect.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "bench/bench_goal.h"
#include "bench/game_session.h"
#include "runtime/sdl/sdl_window.h"

namespace {

namespace fs = std::filesystem;

/// A runtime whose main timeline holds nothing but a set-up snow effect.
struct SnowScene {
    SnowScene() : dir(fs::temp_directory_path() / ("oe-snow-bench-" + std::to_string(std::random_device{}()))),
                  art(dir.string()) {
        fs::create_directories(dir / "pictures");
        art.addClipJson(R"({"symbol": "Root"})", "Root.json");
        runtime = std::make_unique<rt::Runtime>(art, registry, devices.platform(), app::kProduct.stage);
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

/// Median microseconds of a frame of the title at `width` x `height` through `window`, over `rounds` rounds.
double titleFrameMicros(rt::SdlWindow& window, int width, int height, int rounds = 9) {
    bench::ScratchDir data("oe-snow-bench-");
    bench::GameSession game(data.path, width, height);
    window.setSize(width, height);
    game.runtime.setAfterFrame([&] { window.present(game.renderer, game.runtime.stage(), false); });
    game.start();
    for (const std::string& line : bench::walkLines()) {
        if (line == "tap play_btn") break;
        if (!bench::isWalkNote(line)) game.driver.execute(line);
    }
    game.renderer.prepare(game.runtime.stage(), bench::Clock::now() + std::chrono::seconds(5));
    return bench::medianMicros([&] { game.runtime.advance(1000.0 / 30); }, 100, rounds);
}

/// Prints the goal line of the title's frame at `width` x `height`.
void titleGoal(rt::SdlWindow& window, int width, int height, const char* unit) {
    double before = bench::memcpyMicros(width, height);
    double micros = titleFrameMicros(window, width, height);
    double floor = (before + bench::memcpyMicros(width, height)) / 2;
    bench::goal("the title's snow as the game draws it, " + std::to_string(width) + "x" + std::to_string(height),
                micros / floor, 4, unit, bench::floorNote(unit, floor, width, height));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = rt::SdlWindow::open({.title = "snow bench", .appId = {}, .icon = {}, .placement = {}});
    if (!window) return 1;
    // "title" alone runs only many frames of the title at 800x480, for a profiler.
    if (argc > 1 && std::string(argv[1]) == "title") return titleFrameMicros(*window, 800, 480, 200) > 0 ? 0 : 1;
    titleGoal(*window, 800, 480, "F");
    titleGoal(*window, 1600, 960, "F2");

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
    bench::goal("snow alone, 1,024 flakes, 800x480", micros / floor, 12, "F", bench::floorNote("F", floor, 800, 480));
}
