// The runtime core's per-frame costs: one frame of the runtime (the clock's
// frame event, the stage's tick, the tweens) over the game's own stage in a
// static room (the reception, reached by the recorded walk) and over a tree of
// 2,000 placed clips with none, a tenth and all of them playing, and routing
// one touch through a deep tree.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/product.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"
#include "runtime/recording_platform.h"
#include "runtime/runtime.h"
#include "bench/bench_goal.h"
#include "bench/game_session.h"

namespace {

namespace fs = std::filesystem;

fs::path benchArt() {
    fs::path dir = fs::temp_directory_path() / ("oe-bench-art-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "pictures");
    std::ofstream(dir / "pictures" / "box.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)";
    return dir;
}

/// A root holding `count` clips of 10 frames; the first `playing` of them play.
struct Tree {
    Tree(int count, int playing) : dir(benchArt()), art(dir.string()) {
        std::string root = R"({"symbol": "Root", "children": [)";
        for (int i = 0; i < count; ++i) root += std::string(i ? "," : "") + R"({"clip": "Leaf", "x": )" + std::to_string(i % 800) + "}";
        root += "]}";
        art.addClipJson(root, "Root.json");
        art.addClipJson(R"({"symbol": "Leaf", "frames": 10, "children": [{"picture": "box.svg"}]})", "Leaf.json");
        art.validate();
        runtime = std::make_unique<rt::Runtime>(art, registry, devices.platform(), app::kProduct.stage);
        rt::MovieClip& r = runtime->start("Root");
        r.stop();
        for (int i = playing; i < count; ++i) static_cast<rt::MovieClip*>(r.childAt(i))->stop();
    }
    ~Tree() { fs::remove_all(dir); }
    fs::path dir;
    rt::ArtLibrary art;
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    std::unique_ptr<rt::Runtime> runtime;
};

/// Median microseconds of one frame of the runtime over 2,000 clips of which `playing` play: the clock's
/// frame event, the stage's tick with its gathering of what plays and listens, and the tweens.
double tickMicros(int playing) {
    Tree tree(2000, playing);
    rt::Runtime& runtime = *tree.runtime;
    for (int i = 0; i < 30; ++i) runtime.advance(1000.0 / 30);
    return bench::medianMicros([&] { runtime.advance(1000.0 / 30); }, 1000, 9);
}

/// Median microseconds of one frame of the runtime over the game's stage, played by the walk to the reception.
double roomTickMicros() {
    bench::ScratchDir data("oe-runtime-bench-");
    bench::GameSession game(data.path, 800, 480);
    game.start();
    for (const std::string& line : bench::walkLines()) {
        if (line == "# Reception: the money hides the key") break;
        if (!bench::isWalkNote(line)) game.driver.execute(line);
    }
    return bench::medianMicros([&] { game.runtime.advance(1000.0 / 30); }, 300, 9);
}

/// Median microseconds of a touch down and up that passes ten levels of clips.
double touchMicros() {
    fs::path dir = benchArt();
    rt::ArtLibrary art(dir.string());
    for (int level = 0; level < 10; ++level) {
        std::string next = level == 9 ? R"({"picture": "box.svg"})" : R"({"clip": "L)" + std::to_string(level + 1) + R"("})";
        // Each level also holds siblings that the touch misses.
        std::string siblings = R"(,{"picture": "box.svg", "x": 400},{"picture": "box.svg", "x": 500})";
        art.addClipJson(R"({"symbol": "L)" + std::to_string(level) + R"(", "children": [)" + next + siblings + "]}",
                        "L.json");
    }
    art.validate();
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    rt::Runtime runtime(art, registry, devices.platform(), app::kProduct.stage);
    runtime.start("L0");
    rt::DisplayObject* leaf = runtime.stage().mainTimeline();
    while (leaf->numChildren() > 0) leaf = leaf->childAt(0);
    int downs = 0;
    leaf->parent()->on(rt::EventType::TouchDown, "count", [&](const rt::Event&) { ++downs; });
    double micros = bench::medianMicros(
        [&] {
            runtime.stage().pressAt({4, 4});
            runtime.stage().releaseAt({4, 4});
        },
        10000, 9);
    fs::remove_all(dir);
    return downs > 0 ? micros : -1;
}

}  // namespace

int main() {
    double tenth = tickMicros(200);
    std::printf("tick, 2,000 clips, 200 playing: %.1f us\n", tenth);
    double touch = touchMicros();
    if (touch < 0) {
        std::fprintf(stderr, "the touch did not arrive\n");
        return 1;
    }
    std::printf("touch down and up through ten levels: %.2f us\n", touch);
    bench::goal("tick of the game's stage in a static room", roomTickMicros(), 20, "us");
    bench::goal("tick, 2,000 clips, none playing", tickMicros(0), 20, "us");
    bench::goal("tick, 2,000 clips, all playing", tickMicros(2000), 40, "us");
}
