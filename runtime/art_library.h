// The art: every clip class with its frames, labels and placed children,
// loaded from JSON timeline files (see art/README.md for the format).
//
//   rt::ArtLibrary art = rt::ArtLibrary::load("art");   // throws rt::ArtError naming file and entry
//   const rt::ClipDef& def = art.clip("Symbol121_682_main");
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/text_field.h"

namespace rt {

/// Width and height from the root element of an SVG file; nullopt when unreadable.
std::optional<std::pair<double, double>> svgSize(const std::string& path);

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Property values of a placement at one frame.
struct Keyframe {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

struct Placement {
    enum class Kind { Clip, Picture, Text };
    Kind kind = Kind::Clip;
    std::string name;       ///< instance name; generated ("instanceN") when the art gives none
    std::string symbol;     ///< Kind::Clip: the child's timeline
    std::string picture;    ///< Kind::Picture: file below art/pictures
    double pictureWidth = 0, pictureHeight = 0;
    Point origin;           ///< Kind::Picture: the picture's registration point
    TextFormat text;        ///< Kind::Text
    std::string initialText;
    bool editable = false;
    int from = 1, to = 1;   ///< frame span, inclusive
    std::vector<Keyframe> keys;  ///< at least one, ordered by frame
    bool visible = true;
    std::optional<Rect> mask;

    bool animated() const { return keys.size() > 1; }
    /// Properties at `frame`, interpolated linearly between the keyframes around it.
    Keyframe at(int frame) const;
};

struct ClipDef {
    std::string symbol;     ///< the art's own name, unique
    std::string className;  ///< the clip class code knows it by; several symbols may share one
    std::string file;  ///< where it was loaded from, for messages
    int totalFrames = 1;
    bool autoplay = true;  ///< false: the clip starts stopped on its first frame (state pictures, buttons)
    std::vector<std::pair<std::string, int>> labels;  ///< label, frame; ordered by frame
    std::vector<Placement> placements;                ///< back to front

    std::optional<int> frameOfLabel(const std::string& label) const;
    /// Label of `frame` itself, or null.
    const std::string* labelAt(int frame) const;
    /// Label of `frame` or of the nearest labelled frame before it, or null.
    const std::string* currentLabel(int frame) const;
    bool hasChild(const std::string& name) const;
    /// The placement named `name` that spans `frame`, or null.
    const Placement* placedAt(const std::string& name, int frame) const;
};

class ArtLibrary {
public:
    /// Loads and validates every `clips/*.json` below `artDir`; pictures are read from `artDir/pictures`.
    static ArtLibrary load(const std::string& artDir);
    explicit ArtLibrary(std::string artDir = ".") : dir_(std::move(artDir)) {}
    /// Parses one timeline file's text; `file` names it in errors.
    void addClipJson(const std::string& text, const std::string& file);
    /// Checks every cross-reference (clip classes, picture files); throws ArtError.
    void validate() const;

    bool has(const std::string& symbol) const { return clips_.count(symbol) > 0; }
    /// The timeline of a symbol; throws ArtError when there is none.
    const ClipDef& clip(const std::string& symbol) const;
    const std::map<std::string, ClipDef>& clips() const { return clips_; }
    const std::string& directory() const { return dir_; }
    std::string picturePath(const std::string& picture) const { return dir_ + "/pictures/" + picture; }

private:
    std::string dir_;
    std::map<std::string, ClipDef> clips_;
    /// The width and height of each picture file read so far: many placements share a picture.
    std::map<std::string, std::pair<double, double>> pictureSizes_;
};

}  // namespace rt
