/*
 * Loads and saves the window's placement as a JSON object, and reads strictly: one bad field
 * discards the whole placement. Reading goes from the size-limited file text through the JSON
 * parser to parse(), which checks the format mark and version before the fields. A failing step
 * leaves its reason in a shared fault string, which readWindowPlacement() prints once at its end.
 * Writing builds the object and leaves replacing the file to replaceFile().
 */
#include "runtime/sdl/window_placement.h"

#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "runtime/file_io.h"

namespace rt {

namespace {

using nlohmann::json;

/// Marks the file as ours, so that a file of another program of the same name is not read as one.
constexpr const char* kFormat = "window-placement";
constexpr int kVersion = 1;
/// Farthest a remembered corner may lie from the desktop's origin.
constexpr int kMaxOffset = 1 << 20;

/// The integer at `key` of `doc` within [lo, hi], or the reason it is not there.
std::optional<int> integerField(const json& doc, const char* key, int lo, int hi, std::string& fault) {
    auto it = doc.find(key);
    // A number written with a fraction, such as 960.0, is refused too, since the parser stores it
    // as floating point.
    if (it == doc.end() || !it->is_number_integer()) {
        fault = std::string("\"") + key + "\" is not a whole number";
        return std::nullopt;
    }
    // Compared as long long before narrowing: 3000000000 does not fit an int, yet is reported with
    // its own value as out of range.
    auto value = it->get<long long>();
    if (value < lo || value > hi) {
        fault = std::string("\"") + key + "\" is " + std::to_string(value) + ", outside " + std::to_string(lo) +
                " to " + std::to_string(hi);
        return std::nullopt;
    }
    return int(value);
}

std::optional<WindowPlacement> parse(const json& doc, std::string& fault) {
    if (!doc.is_object() || doc.value("format", "") != kFormat) {
        fault = "not a window placement file";
        return std::nullopt;
    }
    // The const operator[] needs an existing key, so contains() must come first.
    if (!doc.contains("version") || doc["version"] != kVersion) {
        fault = "a window placement of an unknown version";
        return std::nullopt;
    }
    // Each field is read only if the one before it was good, so fault keeps the first failure and
    // h is set only when all four are.
    auto x = integerField(doc, "x", -kMaxOffset, kMaxOffset, fault);
    auto y = x ? integerField(doc, "y", -kMaxOffset, kMaxOffset, fault) : std::nullopt;
    auto w = y ? integerField(doc, "width", kMinWindowSide, kMaxWindowSide, fault) : std::nullopt;
    auto h = w ? integerField(doc, "height", kMinWindowSide, kMaxWindowSide, fault) : std::nullopt;
    if (!h) return std::nullopt;
    auto full = doc.find("fullScreen");
    if (full == doc.end() || !full->is_boolean()) {
        fault = "\"fullScreen\" is not true or false";
        return std::nullopt;
    }
    return WindowPlacement{*x, *y, *w, *h, full->get<bool>()};
}

}  // namespace

std::optional<WindowPlacement> readWindowPlacement(const std::string& path) {
    // A placement is a few short lines; anything much larger is not one.
    constexpr long kMaxBytes = 4096;
    SmallFile file = readSmallFile(path, kMaxBytes);
    if (file.state == SmallFile::State::Missing) return std::nullopt;
    std::string fault;
    std::optional<WindowPlacement> placement;
    if (file.state != SmallFile::State::Read) {
        fault = file.state == SmallFile::State::Unreadable ? std::strerror(file.error)
                : file.state == SmallFile::State::TooLarge ? "too large"
                                                            : "not a regular file";
    } else if (json doc = json::parse(file.text, nullptr, false); doc.is_discarded()) {
        fault = "not JSON";
    } else {
        placement = parse(doc, fault);
    }
    // Whatever left placement empty has set fault by now; a missing file has already returned
    // above.
    if (!placement) std::fprintf(stderr, "window: ignoring %s: %s\n", path.c_str(), fault.c_str());
    return placement;
}

bool writeWindowPlacement(const std::string& path, const WindowPlacement& p) {
    // parse() refuses a file that lacks any of these keys, so the two must change together.
    json doc = {{"format", kFormat}, {"version", kVersion}, {"x", p.x},
                {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullScreen", p.fullScreen}};
    std::string problem;
    if (!replaceFile(path, doc.dump(2) + "\n", problem)) {
        std::fprintf(stderr, "window: cannot write the window's place: %s\n", problem.c_str());
        return false;
    }
    return true;
}

}  // namespace rt
