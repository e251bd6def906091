/*
 * Turns a window placement into JSON and back, accepting a file only when its marker, version and
 * fields all pass their checks. Reading goes from the raw text through parse() to integerField(),
 * and the first check that fails supplies the reason printed on stderr. Writing uses the same keys
 * but checks no ranges, so a caller has to pass sides within the limits or the next read refuses
 * the file.
 */
#include "runtime/sdl/window_placement.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace rt {

namespace {

using nlohmann::json;

/// Marks the file as ours, so that a file of another program of the same name is not read as one.
constexpr const char* kFormat = "window-placement";
// A file with any other number is ignored whole, so raising this drops the placements already
// saved.
constexpr int kVersion = 1;
/// Farthest a remembered corner may lie from the desktop's origin.
constexpr int kMaxOffset = 1 << 20;

/// The integer at `key` of `doc` within [lo, hi], or the reason it is not there.
std::optional<int> integerField(const json& doc, const char* key, int lo, int hi, std::string& fault) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) {
        fault = std::string("\"") + key + "\" is not a whole number";
        return std::nullopt;
    }
    // Read wider than int so that a width of 3000000000 meets the range check as it is, instead of
    // being narrowed first.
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
    if (!doc.contains("version") || doc["version"] != kVersion) {
        fault = "a window placement of an unknown version";
        return std::nullopt;
    }
    // Each field is read only if the one before it was good: the fault stays that of the first bad
    // field, and a set h means x, y and w are set too.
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
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string fault;
    // With exceptions off, malformed text comes back as a discarded value.
    json doc = json::parse(in, nullptr, false);
    std::optional<WindowPlacement> placement;
    if (doc.is_discarded()) {
        fault = "not JSON";
    } else {
        placement = parse(doc, fault);
    }
    if (!placement) std::fprintf(stderr, "window: ignoring %s: %s\n", path.c_str(), fault.c_str());
    return placement;
}

bool writeWindowPlacement(const std::string& path, const WindowPlacement& p) {
    json doc = {{"format", kFormat}, {"version", kVersion}, {"x", p.x},
                {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullScreen", p.fullScreen}};
    std::error_code error;
    // A failure here is not checked, because without the folder the temporary file cannot be
    // opened and that is reported below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the stream before the rename; until then the old file at the path
        // is untouched.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump(2) << "\n";
        if (!out.flush()) {
            std::fprintf(stderr, "window: cannot write %s\n", temp.c_str());
            return false;
        }
    }
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::fprintf(stderr, "window: cannot write %s: %s\n", path.c_str(), error.message().c_str());
        // This call overwrites the error, so the message has to be printed before it.
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

}  // namespace rt
