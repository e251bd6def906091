/*
 * Turns JSON timeline files into clip definitions and answers lookups in them by frame, label and
 * instance name. load feeds each file to addClipJson, which parses it through readClip and
 * readPlacement and then measures its SVG pictures. References between clips are checked by
 * validate once the files are all in, since a clip may name one from a later file. The reading
 * helpers throw plain exceptions, which their callers turn into ArtError with the file, clip and
 * child named.
 */
#include "runtime/art_library.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace rt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

[[noreturn]] void fail(const std::string& file, const std::string& symbol, const std::string& what) {
    throw ArtError(file + ": " + (symbol.empty() ? "" : "clip '" + symbol + "': ") + what);
}

// A file that cannot be opened gives an empty string, which addClipJson then reports as invalid
// JSON.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The number of the attribute `name` in an SVG tag, as in ` width="12.5px"`: the first such attribute after
/// white space whose value is digits and dots, with "px" or nothing after them, in either kind of quotes.
std::optional<double> svgLength(const std::string& tag, const std::string& name) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    auto quote = [](char c) { return c == '"' || c == '\''; };
    // The name can also turn up inside another attribute: in `stroke-width="2"` the character
    // before "width" is a hyphen, so that hit is passed over and the search goes on one character
    // later.
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !blank(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && blank(tag[i])) ++i;
        if (i == tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && blank(tag[i])) ++i;
        if (i == tag.size() || !quote(tag[i])) continue;
        const size_t digits = ++i;
        while (i < tag.size() && (std::isdigit(static_cast<unsigned char>(tag[i])) || tag[i] == '.')) ++i;
        if (i == digits) continue;
        // The end of the number is kept before "px" is skipped. In "12.5px" it lies after the 5,
        // so 12.5 is converted; "100%" has no quote after its digits and is not accepted.
        const size_t end = i;
        if (tag.compare(i, 2, "px") == 0) i += 2;
        if (i < tag.size() && quote(tag[i])) return std::stod(tag.substr(digits, end - digits));
    }
    return std::nullopt;
}

uint32_t parseColour(const json& v) {
    if (v.is_number_unsigned()) return v.get<uint32_t>();
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    // std::stoul alone would accept a sign or stop quietly at the first bad character, so length
    // and digits are checked first. "#ff8000" passes and becomes 0xff8000, which is 16744448.
    if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::invalid_argument("colour must be \"#rrggbb\"");
    return static_cast<uint32_t>(std::stoul(s, nullptr, 16));
}

// A frame number or count: a whole number that fits an int (a cast of anything else is undefined).
int wholeNumber(const json& v, const std::string& what) {
    if (!v.is_number()) throw std::invalid_argument("\"" + what + "\" must be a whole number");
    const double d = v.get<double>();
    // 2.0 is accepted as 2 and 2.5 is refused. Because the range test is negated, a NaN would fail
    // it too.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || d != std::trunc(d))
        throw std::invalid_argument("\"" + what + "\" must be a whole number, not " + v.dump());
    return static_cast<int>(d);
}

int wholeNumber(const json& j, const char* key, int fallback) {
    return j.contains(key) ? wholeNumber(j[key], key) : fallback;
}

// Absent keys leave `k` as it was, which lets a later keyframe inherit values. "scale" is read
// before the single axes so that they can override it: scale 2 with scaleY 3 gives 2 across and 3
// down.
void readProperties(const json& j, Keyframe& k) {
    if (j.contains("x")) k.x = j["x"].get<double>();
    if (j.contains("y")) k.y = j["y"].get<double>();
    if (j.contains("scale")) k.scaleX = k.scaleY = j["scale"].get<double>();
    if (j.contains("scaleX")) k.scaleX = j["scaleX"].get<double>();
    if (j.contains("scaleY")) k.scaleY = j["scaleY"].get<double>();
    if (j.contains("rotation")) k.rotation = j["rotation"].get<double>();
    if (j.contains("alpha")) k.alpha = j["alpha"].get<double>();
}

TextFormat readTextFormat(const json& j) {
    TextFormat f;
    f.width = j.value("width", f.width);
    f.height = j.value("height", f.height);
    f.size = j.value("size", f.size);
    if (j.contains("color")) f.color = parseColour(j["color"]);
    f.bold = j.value("bold", false);
    std::string align = j.value("align", "left");
    if (align == "centre" || align == "center") f.align = TextAlign::Centre;
    else if (align == "right") f.align = TextAlign::Right;
    else if (align != "left") throw std::invalid_argument("unknown text align \"" + align + "\"");
    f.font = j.value("font", f.font);
    return f;
}

std::string describe(const Placement& p, size_t index) {
    return "child " + std::to_string(index + 1) + (p.name.empty() ? "" : " '" + p.name + "'");
}

Placement readPlacement(const json& j, int totalFrames, size_t index) {
    Placement p;
    int kinds = int(j.contains("clip")) + int(j.contains("picture")) + int(j.contains("text"));
    if (kinds != 1) throw std::invalid_argument("needs exactly one of \"clip\", \"picture\", \"text\"");
    p.name = j.value("name", "");
    if (j.contains("clip")) {
        p.kind = Placement::Kind::Clip;
        p.symbol = j["clip"].get<std::string>();
    } else if (j.contains("picture")) {
        p.kind = Placement::Kind::Picture;
        p.picture = j["picture"].get<std::string>();
        if (j.contains("origin")) p.origin = {j["origin"].at(0).get<double>(), j["origin"].at(1).get<double>()};
    } else {
        p.kind = Placement::Kind::Text;
        p.text = readTextFormat(j["text"]);
        p.initialText = j.value("value", "");
        p.editable = j.value("editable", false);
    }
    p.from = wholeNumber(j, "from", 1);
    p.to = wholeNumber(j, "to", totalFrames);
    if (p.from < 1 || p.to > totalFrames || p.from > p.to)
        throw std::invalid_argument("span " + std::to_string(p.from) + ".." + std::to_string(p.to) +
                                    " lies outside the timeline of " + std::to_string(totalFrames) + " frames");
    p.visible = j.value("visible", true);
    if (j.contains("mask")) {
        const json& m = j["mask"];
        p.mask = Rect{m.at(0).get<double>(), m.at(1).get<double>(), m.at(2).get<double>(), m.at(3).get<double>()};
    }
    Keyframe first;
    first.frame = p.from;
    readProperties(j, first);
    p.keys.push_back(first);
    for (const json& k : j.value("keys", json::array())) {
        // Each keyframe starts as a copy of the one before, so the art lists only what changes. A
        // child at x 10 with a key of alpha 0.5 on frame 5 is still at x 10 there.
        Keyframe key = p.keys.back();
        key.frame = wholeNumber(k.at("frame"), "frame");
        if (key.frame < p.from || key.frame > p.to)
            throw std::invalid_argument("keyframe " + std::to_string(key.frame) + " lies outside the span");
        // The first keyframe comes from the child's own properties, so while it is the only one, a
        // listed key may fall on the same frame and replaces it below. After that, frames must
        // rise strictly; Placement::at divides by the gap between them.
        if (key.frame <= p.keys.back().frame && p.keys.size() > 1)
            throw std::invalid_argument("keyframes must be in frame order");
        readProperties(k, key);
        if (key.frame == p.keys.back().frame) p.keys.back() = key;
        else p.keys.push_back(key);
    }
    // The number is the position among all the clip's children, named or not: an unnamed third
    // child becomes "instance3".
    if (p.name.empty()) p.name = "instance" + std::to_string(index + 1);
    return p;
}

ClipDef readClip(const json& j, const std::string& file) {
    ClipDef def;
    def.file = file;
    def.symbol = j.at("symbol").get<std::string>();
    def.className = j.value("class", def.symbol);
    def.totalFrames = wholeNumber(j, "frames", 1);
    if (def.totalFrames < 1) fail(file, def.symbol, "\"frames\" must be 1 or more");
    def.autoplay = j.value("autoplay", true);
    const json labels = j.value("labels", json::object());
    if (!labels.is_object()) fail(file, def.symbol, "\"labels\" must map labels to frame numbers");
    for (const auto& [label, frame] : labels.items()) {
        int f = wholeNumber(frame, label);
        if (f < 1 || f > def.totalFrames)
            fail(file, def.symbol, "label \"" + label + "\" on frame " + std::to_string(f) + ", which does not exist");
        def.labels.emplace_back(label, f);
    }
    // The JSON object yields its labels in alphabetical order, but currentLabel keeps the last one
    // at or before a frame and so needs them ordered by frame.
    std::sort(def.labels.begin(), def.labels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const json& children = j.value("children", json::array());
    for (size_t i = 0; i < children.size(); ++i) {
        try {
            def.placements.push_back(readPlacement(children[i], def.totalFrames, i));
        } catch (const std::exception& e) {
            fail(file, def.symbol, "child " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    // Instance names must be unique among the children present on any one frame.
    for (size_t a = 0; a < def.placements.size(); ++a)
        for (size_t b = a + 1; b < def.placements.size(); ++b) {
            const Placement &pa = def.placements[a], &pb = def.placements[b];
            // Two inclusive spans overlap when each starts no later than the other ends. Spans
            // 1..5 and 5..8 clash on frame 5, the later of the two starts, while 1..4 and 5..8 may
            // share a name.
            if (pa.name == pb.name && pa.from <= pb.to && pb.from <= pa.to)
                fail(file, def.symbol, "duplicate instance name '" + pa.name + "' on frame " +
                                           std::to_string(std::max(pa.from, pb.from)));
        }
    return def;
}

}  // namespace

std::optional<std::pair<double, double>> svgSize(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early, so the string is cut to the bytes that
    // arrived. An <svg tag starting beyond the first 4096 bytes is not found.
    head.resize(static_cast<size_t>(in.gcount()));
    auto start = head.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    std::string tag = head.substr(start, head.find('>', start) - start);
    std::optional<double> w = svgLength(tag, "width"), h = w ? svgLength(tag, "height") : std::nullopt;
    if (!h) return std::nullopt;
    return std::make_pair(*w, *h);
}

Keyframe Placement::at(int frame) const {
    // Outside the keyframes the nearest end holds: the first before the span of keys, the last
    // after it.
    if (keys.size() == 1 || frame <= keys.front().frame) return keys.front();
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe &a = keys[i - 1], &b = keys[i];
        if (frame > b.frame) continue;
        // With x 0 on frame 1 and x 100 on frame 11, frame 6 gives t = 5/10 and x 50. Rotation is
        // blended as a plain number, so going from 350 to 10 passes through 180 instead of taking
        // the short way round.
        double t = double(frame - a.frame) / double(b.frame - a.frame);
        auto lerp = [t](double u, double v) { return u + (v - u) * t; };
        return {frame, lerp(a.x, b.x), lerp(a.y, b.y), lerp(a.scaleX, b.scaleX), lerp(a.scaleY, b.scaleY),
                lerp(a.rotation, b.rotation), lerp(a.alpha, b.alpha)};
    }
    return keys.back();
}

std::optional<int> ClipDef::frameOfLabel(const std::string& label) const {
    for (const auto& [l, f] : labels)
        if (l == label) return f;
    return std::nullopt;
}

const std::string* ClipDef::labelAt(int frame) const {
    for (const auto& [l, f] : labels)
        if (f == frame) return &l;
    return nullptr;
}

// The result points into `labels`, so it is valid only as long as this definition and its label
// list stay unchanged. With labels on frames 3 and 8, frame 7 gives the first and frame 2 gives
// null.
const std::string* ClipDef::currentLabel(int frame) const {
    const std::string* found = nullptr;
    for (const auto& [l, f] : labels)
        if (f <= frame) found = &l;
    return found;
}

bool ClipDef::hasChild(const std::string& name) const {
    return std::any_of(placements.begin(), placements.end(), [&](const Placement& p) { return p.name == name; });
}

// The frame is needed as well as the name, because children on separate spans may share one.
const Placement* ClipDef::placedAt(const std::string& name, int frame) const {
    auto it = std::find_if(placements.begin(), placements.end(),
                           [&](const Placement& p) { return p.name == name && p.from <= frame && frame <= p.to; });
    return it == placements.end() ? nullptr : &*it;
}

ArtLibrary ArtLibrary::load(const std::string& artDir) {
    ArtLibrary lib(artDir);
    fs::path clips = fs::path(artDir) / "clips";
    if (!fs::is_directory(clips)) throw ArtError(clips.string() + ": no such folder of timeline files");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(clips))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes load order, and with it which error is
    // reported first, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) lib.addClipJson(readFile(f), f.string());
    lib.validate();
    return lib;
}

void ArtLibrary::addClipJson(const std::string& text, const std::string& file) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
        fail(file, "", std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object() || !j.contains("symbol") || !j["symbol"].is_string())
        fail(file, "", "a timeline file needs a \"symbol\" name");
    ClipDef def;
    try {
        def = readClip(j, file);
    } catch (const ArtError&) {
        // An ArtError already names the file and clip, so it passes unchanged; the handler below
        // adds them to other exceptions.
        throw;
    } catch (const std::exception& e) {
        fail(file, j["symbol"].get<std::string>(), e.what());
    }
    if (clips_.count(def.symbol)) fail(file, def.symbol, "defined twice (also in " + clips_[def.symbol].file + ")");
    // Picture sizes come from the SVG files themselves.
    for (size_t i = 0; i < def.placements.size(); ++i) {
        Placement& p = def.placements[i];
        if (p.kind != Placement::Kind::Picture) continue;
        // Each picture is opened once per library, however many placements in however many clips
        // use it.
        auto known = pictureSizes_.find(p.picture);
        if (known == pictureSizes_.end()) {
            auto size = svgSize(picturePath(p.picture));
            if (!size)
                fail(file, def.symbol, describe(p, i) + ": picture \"" + p.picture + "\" is missing or has no numeric width and height");
            known = pictureSizes_.emplace(p.picture, *size).first;
        }
        p.pictureWidth = known->second.first;
        p.pictureHeight = known->second.second;
    }
    clips_.emplace(def.symbol, std::move(def));
}

// The unknown names are ruled out first, so the lookup by `at` in the walk below cannot miss.
void ArtLibrary::validate() const {
    for (const auto& [symbol, def] : clips_)
        for (size_t i = 0; i < def.placements.size(); ++i) {
            const Placement& p = def.placements[i];
            if (p.kind == Placement::Kind::Clip && !clips_.count(p.symbol))
                fail(def.file, symbol, describe(p, i) + ": unknown clip \"" + p.symbol + "\"");
        }
    // A clip that contains itself, directly or not, would build without end.
    std::map<std::string, int> state;  // 1: being visited, 2: done
    // Depth-first walk in which meeting a clip still marked 1 means the path has come back to it.
    // If A holds B and B holds A, visiting A marks both 1, and B's child A is then reported. A
    // clip marked 2 is skipped, so one used in many places is walked once; an unseen clip reads as
    // 0 from the map.
    std::function<void(const ClipDef&)> visit = [&](const ClipDef& def) {
        state[def.symbol] = 1;
        for (size_t i = 0; i < def.placements.size(); ++i) {
            const Placement& p = def.placements[i];
            if (p.kind != Placement::Kind::Clip) continue;
            int s = state[p.symbol];
            if (s == 1) fail(def.file, def.symbol, describe(p, i) + ": clip \"" + p.symbol + "\" contains itself");
            if (s == 0) visit(clips_.at(p.symbol));
        }
        state[def.symbol] = 2;
    };
    for (const auto& [symbol, def] : clips_)
        if (state[symbol] == 0) visit(def);
}

const ClipDef& ArtLibrary::clip(const std::string& symbol) const {
    auto it = clips_.find(symbol);
    if (it == clips_.end()) throw ArtError("no timeline for clip \"" + symbol + "\" in " + dir_);
    return it->second;
}

}  // namespace rt
