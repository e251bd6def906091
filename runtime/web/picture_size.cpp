// Picture sizes in the browser build, read from the files' headers: the page draws the pictures
// itself, so the desktop's picture libraries are not linked in.
#include <array>
#include <fstream>

#include "runtime/art_library.h"
#include "runtime/image_loader.h"

namespace rt {

namespace {

/// A PNG's width and height stand big-endian in its first chunk, which must be IHDR.
std::variant<LoadedImage, std::string> readPng(const std::string& path) {
    std::array<unsigned char, 24> head{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()) ||
        std::string(reinterpret_cast<const char*>(head.data()) + 12, 4) != "IHDR")
        return path + ": unreadable PNG picture (no header)";
    auto word = [&](size_t at) {
        return double(uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 |
                      head[at + 3]);
    };
    double width = word(16), height = word(20);
    if (width <= 0 || height <= 0) return path + ": unreadable PNG picture (no size)";
    return LoadedImage{path, width, height, true};
}

}  // namespace

std::variant<LoadedImage, std::string> readPictureSize(const std::string& file, bool png) {
    if (png) return readPng(file);
    std::optional<std::pair<double, double>> size = svgSize(file);
    if (!size || size->first <= 0 || size->second <= 0)
        return file + ": not a PNG or SVG picture with a width and height in pixels";
    return LoadedImage{file, size->first, size->second, false};
}

}  // namespace rt
