// A small art fixture written to a temporary folder, and a runtime on it,
// for the runtime's own tests.
//
//   TestScene scene({R"({"symbol":"Root","frames":3,"children":[...]})"});
//   rt::MovieClip& root = scene.start("Root");
//   scene.runtime.advance(100);
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"
#include "runtime/recording_platform.h"
#include "runtime/runtime.h"

/// A new T made from `args`, added to `parent` as its last child.
template <class T, class... Args>
T& addNew(rt::DisplayObject& parent, Args&&... args) {
    auto obj = std::make_shared<T>(std::forward<Args>(args)...);
    parent.addChild(obj);
    return *obj;
}

/// A fresh empty folder below the test temp folder.
std::filesystem::path makeTempDir(const std::string& stem);

/// Writes `box.svg` (a w x h rectangle) and `dot.svg` into `dir`/pictures.
void writeFixturePictures(const std::filesystem::path& artDir);

struct TestScene {
    /// `clips` are timeline JSON texts; pictures "box.svg" (40x20) and "dot.svg" (10x10) exist.
    explicit TestScene(const std::vector<std::string>& clips);
    rt::MovieClip& start(const std::string& rootSymbol) { return runtime->start(rootSymbol); }
    rt::DisplayObject* find(const std::string& path);

    std::filesystem::path dir;
    rt::ArtLibrary art;
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    std::unique_ptr<rt::Runtime> runtime;
};
