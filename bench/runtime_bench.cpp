// The runtime core's per-frame costs: advancing a large tree of placed clips,
// and routing one touch through a deep tree.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"
#include "runtime/recording_platform.h"
#include "runtime/runtime.h"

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
        runtime = std::make_unique<rt::Runtime>(art, registry, devices.platform());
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

void BM_TickTwoThousandClips(benchmark::State& state) {
    Tree tree(2000, static_cast<int>(state.range(0)));
    for (auto _ : state) tree.runtime->stage().tick();
    state.SetLabel(std::to_string(state.range(0)) + " playing");
}
BENCHMARK(BM_TickTwoThousandClips)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_TouchThroughTenLevels(benchmark::State& state) {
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
    rt::Runtime runtime(art, registry, devices.platform());
    runtime.start("L0");
    rt::DisplayObject* leaf = runtime.stage().mainTimeline();
    while (leaf->numChildren() > 0) leaf = leaf->childAt(0);
    int downs = 0;
    leaf->parent()->on(rt::EventType::TouchDown, "count", [&](const rt::Event&) { ++downs; });
    for (auto _ : state) {
        runtime.stage().pressAt({4, 4});
        runtime.stage().releaseAt({4, 4});
    }
    if (downs == 0) state.SkipWithError("the touch did not arrive");
    fs::remove_all(dir);
}
BENCHMARK(BM_TouchThroughTenLevels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
