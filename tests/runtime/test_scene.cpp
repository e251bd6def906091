/*
 * Builds a small art folder and a runtime on it for tests. The constructor makes a new folder,
 * writes the pictures, adds each timeline text and validates the library before it creates the
 * runtime. It starts no clip, so a test can still register classes before calling start.
 */
#include "tests/runtime/test_scene.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "app/product.h"
#include "runtime/driver.h"

namespace fs = std::filesystem;

fs::path makeTempDir(const std::string& stem) {
    // One generator serves the whole process, so repeated calls with the same stem get different
    // folders.
    static std::mt19937_64 rng{std::random_device{}()};
    fs::path dir = fs::path(testing::TempDir()) / (stem + "-" + std::to_string(rng()));
    fs::create_directories(dir);
    return dir;
}

void writeFixturePictures(const fs::path& artDir) {
    fs::create_directories(artDir / "pictures");
    std::ofstream(artDir / "pictures" / "box.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
        << R"(<rect width="40" height="20" fill="#336699"/></svg>)";
    std::ofstream(artDir / "pictures" / "dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
        << R"(<circle cx="5" cy="5" r="5" fill="#cc3333"/></svg>)";
}

TestScene::TestScene(const std::vector<std::string>& clips) : dir(makeTempDir("scene")), art(dir.string()) {
    writeFixturePictures(dir);
    for (size_t i = 0; i < clips.size(); ++i) art.addClipJson(clips[i], "clip" + std::to_string(i) + ".json");
    art.validate();
    runtime = std::make_unique<rt::Runtime>(art, registry, devices.platform(), app::kProduct.stage);
}

rt::DisplayObject* TestScene::find(const std::string& path) { return rt::Driver(*runtime).select(path); }
