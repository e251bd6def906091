// The whole game in this process, as the window runs it but without a window:
// the art, a save store in `dataDir`, recording devices, the house ads, the
// runtime, a renderer of the given size (which also answers the game's pixel
// overlap tests) and the headless driver with the house ads' command. The
// benches that replay the recorded walk of the whole game build it so:
//
//   bench::ScratchDir data("oe-playthrough-");
//   bench::GameSession game(data.path, 1600, 960);
//   game.runtime.setAfterFrame([&] { game.renderer.render(game.runtime.stage()); });
//   game.start();
//   for (const std::string& line : bench::walkLines())
//       if (!bench::isWalkNote(line)) game.driver.execute(line);
//
// Also: the process's memory figures from /proc.
#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/product.h"
#include "game/game.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/driver.h"
#include "runtime/house_ads.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"

namespace bench {

/// The recorded walk of the whole game, from the title to the end screen.
inline const std::filesystem::path kWalk =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/walks/whole_game.txt";

/// The walk's lines, its notes included; none, with a message on stderr, when it cannot be read.
inline std::vector<std::string> walkLines() {
    std::ifstream walk(kWalk);
    if (!walk) std::fprintf(stderr, "cannot read the walk %s\n", kWalk.c_str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(walk, line);) lines.push_back(line);
    return lines;
}

/// A line the walk test reads itself, not a driver command: blank, a comment or "quit".
inline bool isWalkNote(const std::string& line) { return line.empty() || line[0] == '#' || line == "quit"; }

/// A fresh folder below the system's temporary one, removed with everything in it when this goes.
struct ScratchDir {
    explicit ScratchDir(const std::string& prefix)
        : path(std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() { std::filesystem::remove_all(path); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::filesystem::path path;
};

/// A line of /proc/self/status ("VmRSS:", "VmHWM:") in megabytes; 0 when it cannot be read.
inline double statusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024;
    return 0;
}

struct GameSession {
    GameSession(const std::filesystem::path& dataDir, int width, int height)
        : store(game::kSaveStoreName, dataDir.string()),
          runtime(art, registry,
                  {devices.sound, devices.lifecycle, devices.network, devices.browser, ads, devices.rate}),
          renderer(art, width, height),
          driver(runtime) {
        game::registerClips(registry, context);
        ads.attach(runtime);
        runtime.setPixelOverlapTest(
            [this](const rt::DisplayObject& a, const rt::DisplayObject& b) { return renderer.pixelOverlap(a, b); });
        driver.addCommand("ads", rt::houseAdsCommand(ads, runtime, (dataDir / "ads-mode").string()));
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Starts the main timeline and launches the game, as the window does.
    rt::MovieClip& start() {
        rt::MovieClip& root = runtime.start(game::kMainTimeline);
        runtime.stage().raise(rt::EventType::Invoke);
        return root;
    }

    rt::ArtLibrary art = rt::ArtLibrary::load(OE_ART_DIR);
    rt::SaveStore store;
    rt::RecordingPlatform devices;
    game::GameContext context{store};
    rt::ClipRegistry registry;
    rt::HouseAds ads{app::kProduct.houseAds};
    rt::Runtime runtime;
    rt::Renderer renderer;
    rt::Driver driver;
};

}  // namespace bench
