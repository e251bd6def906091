// Loads a picture from an address for display, asynchronously: the outcome
// arrives later as a delayed call on the runtime's clock, never inside load().
// Only local pictures are loaded: plain file paths (relative to the working
// folder) and file:// addresses naming a PNG or SVG file the renderer can draw.
// http:// and https:// addresses get the error outcome.
//
//   rt::ImageLoader loader(runtime.clock());
//   loader.load("file:///sdcard/pictures/beach.png", clip.weak(),
//               [](const rt::LoadedImage& image) { show(image.path, image.width, image.height); },
//               [](const std::string& error) { std::cerr << error << "\n"; });
//   loader.cancel();   // a pending outcome is dropped
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "runtime/clock.h"

namespace rt {

struct LoadedImage {
    std::string path;              ///< absolute file path, as rt::Picture takes it
    double width = 0, height = 0;  ///< in pixels
    bool bitmap = false;           ///< a PNG; otherwise an SVG
};

/// Reads the picture at `path` now: its absolute path, size and kind, or an error message naming the path.
std::variant<LoadedImage, std::string> readImage(const std::string& path);
/// The size of the picture file `file` (an absolute path), a PNG when `png` and otherwise an SVG, or an error
/// naming it; read with the renderer's own libraries (render/picture_size.cpp, web/picture_size.cpp).
std::variant<LoadedImage, std::string> readPictureSize(const std::string& file, bool png);

class ImageLoader {
public:
    using Loaded = std::function<void(const LoadedImage&)>;
    using Failed = std::function<void(const std::string& error)>;

    explicit ImageLoader(Clock& clock) : clock_(clock) {}
    ~ImageLoader() { cancel(); }
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    /// Starts loading `address`, dropping a load still pending; one outcome follows later while `owner` lives.
    void load(const std::string& address, Clock::Owner owner, Loaded loaded, Failed failed);
    /// Drops the pending load, if any: neither outcome comes.
    void cancel();
    bool pending() const { return clock_.running(pending_); }

private:
    Clock& clock_;
    TimerHandle pending_;
};

}  // namespace rt
