// The art's SVG pictures rendered into bitmaps with librsvg, one per picture,
// area and scale. Each is rendered when first asked for and kept until it has
// not been used for a while; an opaque picture is kept without alpha so that it
// composites as a copy. At a stretched scale a picture with text is drawn at
// one scale and then stretched, so that its text stays where it stands at
// stage size.
//
//   rt::PictureCache pictures(art);
//   const rt::Bitmap& b = pictures.bitmap("views/main_room.svg", {0, 0, 800, 480}, 2, 1);
//   pictures.endFrame();      // once per frame: forgets bitmaps unused for a while
#pragma once

#include <librsvg/rsvg.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/render/bitmap.h"

namespace rt {

class ArtLibrary;

class PictureCache {
public:
    explicit PictureCache(const ArtLibrary& art) : art_(art) {}

    /// The picture `file` fitted into `area` (local units) at kx, ky pixels per unit. An empty bitmap
    /// when the file cannot be read; that is reported once on stderr.
    const Bitmap& bitmap(const std::string& file, const Rect& area, double kx, double ky);
    /// Whether that bitmap is cached; marks it used, so that it is kept.
    bool has(const std::string& file, const Rect& area, double kx, double ky);
    /// Draws the picture as vectors into `area` of the context's user space; false when it cannot be read.
    bool draw(cairo_t* cr, const std::string& file, const Rect& area);
    /// Ends a frame; bitmaps not used for `kKeepFrames` frames are dropped.
    void endFrame();
    size_t size() const { return bitmaps_.size(); }

    static constexpr uint64_t kKeepFrames = 300;

private:
    struct GObjectDeleter {
        void operator()(RsvgHandle* h) const { g_object_unref(h); }
    };
    struct Key {
        std::string file;
        double x, y, width, height, kx, ky;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Bitmap bitmap;
        uint64_t lastUsed = 0;
    };
    /// An art file name, or an absolute path as it stands.
    std::string pathOf(const std::string& file) const;
    RsvgHandle* handle(const std::string& file);
    /// The picture drawn straight at kx, ky; empty when it cannot be read.
    Bitmap render(const std::string& file, const Rect& area, double kx, double ky);
    /// The picture drawn at one scale for both axes and stretched to kx, ky, as the stage is.
    Bitmap renderStretched(const std::string& file, const Rect& area, double kx, double ky);
    cairo_surface_t* png(const std::string& file);
    bool drawPng(cairo_t* cr, const std::string& file, const Rect& area);

    const ArtLibrary& art_;
    std::map<std::string, std::unique_ptr<RsvgHandle, GObjectDeleter>> handles_;
    std::map<std::string, Surface> pngs_;
    std::set<std::string> unreadable_;
    std::set<std::string> withText_;  ///< SVG pictures that hold text
    std::map<Key, Entry> bitmaps_;
    uint64_t frame_ = 0;
};

}  // namespace rt
