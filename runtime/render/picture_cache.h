// The art's SVG and PNG pictures rendered into bitmaps, one per picture, area
// and scale, kept within a byte budget. An opaque picture is kept without
// alpha so that it composites as a copy, and a picture's clear edges are cut
// off. At a stretched scale a picture with
// text is laid out at one scale and then stretched, so that its text stays
// where it stands at stage size.
//
// A picture asked for while drawing is rendered at once; in a frame on the
// output, a large one at a high scale is rendered first as a draft at half its
// scale, a quarter of the work, and then exactly before anything else is
// warmed, so that a picture nobody foresaw costs the frame that shows it
// little and is sharp one frame later. Pictures wanted ahead are warmed in
// small steps between frames: each is recorded once as vectors and replayed
// into its bitmap a band of rows at a time, so that no step runs long past the
// time given; it joins the cache when its last band is done. Those the budget
// leaves out are parsed ahead. Beyond the budget the least recently used
// bitmaps are dropped, never one drawn in the last frame.
//
//   rt::PictureCache pictures(art);
//   pictures.setBudget(8 * 800 * 480 * 4);       // bytes: eight frames of the output
//   const rt::Bitmap& b = pictures.bitmap("views/main_room.svg", {0, 0, 800, 480}, 2, 1);
//   const rt::Bitmap* d = pictures.draftFor("views/main_room.svg", {0, 0, 800, 480}, 2, 2);
//   pictures.endFrame();                        // once per frame, after drawing
//   pictures.warm(wanted, deadline);            // idle time: rasterises what comes next
#pragma once

#include <librsvg/rsvg.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/render/bitmap.h"

namespace rt {

class ArtLibrary;

/// One bitmap of the cache: a picture file fitted into an area (local units) at kx, ky pixels per unit.
struct PictureKey {
    std::string file;
    double x = 0, y = 0, width = 0, height = 0, kx = 1, ky = 1;
    PictureKey() = default;
    PictureKey(std::string f, const Rect& area, double scaleX, double scaleY)
        : file(std::move(f)), x(area.x), y(area.y), width(area.width), height(area.height), kx(scaleX), ky(scaleY) {}
    Rect area() const { return {x, y, width, height}; }
    auto operator<=>(const PictureKey&) const = default;
};

class PictureCache {
public:
    explicit PictureCache(const ArtLibrary& art);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    const ArtLibrary& art() const { return art_; }
    /// Bytes of bitmaps kept from frame to frame; the bitmaps of the last frame are kept whatever their size.
    void setBudget(size_t bytes);
    size_t budget() const { return budget_; }

    /// The picture `file` fitted into `area` (local units) at kx, ky pixels per unit, rendered now if it is
    /// not cached; for drawing. An empty bitmap when the file cannot be read; that is reported once on stderr.
    const Bitmap& bitmap(const std::string& file, const Rect& area, double kx, double ky);
    /// For a frame on the output: a draft of the picture at half the scale, rendered now if need be, when the
    /// picture is large, asked for at kDraftScale or more and not cached at that scale; warm() renders it
    /// exactly before anything else. Null when bitmap() should be drawn.
    const Bitmap* draftFor(const std::string& file, const Rect& area, double kx, double ky);
    /// A draft drawn in the last frame has its exact bitmap ready: the frame should be drawn again.
    bool sharpened() const;
    /// A draft drawn in the last frame still waits for its exact bitmap.
    bool sharpening() const;
    /// The picture cached at kx, ky, or else at the cached scale nearest to it, larger ones first; null when
    /// it is cached at no scale. Counts as drawn, as bitmap() does.
    const Bitmap* cachedNear(const std::string& file, const Rect& area, double kx, double ky);
    /// Draws the picture as vectors into `area` of the context's user space; false when it cannot be read.
    bool draw(cairo_t* cr, const std::string& file, const Rect& area);
    /// Rasterises the exact bitmaps of the last frame's drafts and then the `wanted` bitmaps that are
    /// missing, in their order, those the budget holds taken one after another (one too large for what is
    /// left is passed over), in steps that start only while there is time before `deadline`; marks them
    /// used, the first most recently; then parses the pictures of the others. True when every one that fits
    /// is ready and the others are parsed.
    bool warm(const std::vector<PictureKey>& wanted, std::chrono::steady_clock::time_point deadline);
    /// Ends a frame: drops bitmaps beyond the budget and parsed pictures long unused.
    void endFrame();

    bool has(const PictureKey& key) const { return bitmaps_.count(key) > 0; }
    /// The bitmap cached for the picture at kx, ky, or null; a look that neither renders nor counts as drawn.
    const Bitmap* cached(const std::string& file, const Rect& area, double kx, double ky) const;
    size_t size() const { return bitmaps_.size(); }
    /// Bytes held by the cached bitmaps.
    size_t bytes() const { return bytes_; }
    /// Bitmaps rendered while drawing because they were not ready.
    size_t misses() const { return misses_; }
    /// The bytes a bitmap of `key` takes.
    static size_t bytesOf(const PictureKey& key);
    /// The pixels of a bitmap of `area` at kx, ky pixels per unit.
    static size_t pixelsOf(const Rect& area, double kx, double ky);
    /// Whether a frame on the output that misses this bitmap draws the picture from a draft.
    static bool draftsStandIn(const std::string& file, const Rect& area, double kx, double ky);

    /// Frames after which a parsed picture that was not rendered again is dropped.
    static constexpr uint64_t kKeepParsedFrames = 300;
    /// The scale, in pixels per unit, from which a picture missing in a frame is drawn from a draft, when
    /// its bitmap has at least kDraftPixels: about 2 ms of rasterising and more.
    static constexpr double kDraftScale = 1.5;
    static constexpr size_t kDraftPixels = 512 * 256;
    /// The share of the budget, one in this many bytes, held for bitmaps that come back: a picture that
    /// code shows again and again and nothing expects (a sparkle on every take) is not rasterised each time.
    static constexpr size_t kComingBackShare = 8;

private:
    struct GObjectDeleter {
        void operator()(RsvgHandle* h) const { g_object_unref(h); }
    };
    struct Parsed {
        std::unique_ptr<RsvgHandle, GObjectDeleter> handle;
        uint64_t lastUsed = 0;
    };
    struct Png {
        Surface surface;
        uint64_t lastUsed = 0;
    };
    struct Entry {
        Bitmap bitmap;
        uint64_t lastUse = 0;    ///< order of use, for dropping the least recently used first
        uint64_t drawnFrame = 0; ///< the frame that last drew it; 0: none
        bool comesBack = false;  ///< rasterised while drawing before, dropped since, and drawn again
    };
    struct Job;

    /// An art file name, or an absolute path as it stands.
    std::string pathOf(const std::string& file) const;
    RsvgHandle* handle(const std::string& file);
    cairo_surface_t* png(const std::string& file);
    bool drawPng(cairo_t* cr, const std::string& file, const Rect& area);
    /// Records the picture of `key` as vectors; a job with no bitmap when it cannot be read.
    std::unique_ptr<Job> startJob(const PictureKey& key);
    /// Replays the job's picture `rows` at a time while `more(last band's milliseconds)` allows; true when done.
    template <class More> bool runBands(Job& job, int rows, More&& more);
    /// Enters the finished job's bitmap into the cache.
    std::map<PictureKey, Entry>::iterator finish(std::unique_ptr<Job> job);
    /// Drawn in the last frame or in the one being drawn: kept whatever the budget.
    bool drawnLately(const Entry& e) const { return e.drawnFrame + 1 >= frame_; }
    /// The bitmaps that come back, not drawn in the last frame, the most recently used of them that fit in
    /// a kComingBackShare of the budget: they are dropped last, and warming leaves them room.
    std::set<PictureKey> comingBack() const;
    /// Drops least recently used bitmaps, not drawn in the last frame, until the budget holds; those that
    /// come back last.
    void keepToBudget();
    /// Parses the pictures of `keys`, those beyond the budget, while `more(a parse's milliseconds)` allows,
    /// so that showing one costs only its rasterising; true when all are parsed.
    template <class More> bool parseAhead(const std::vector<const PictureKey*>& keys, More&& more);
    /// warm() for the pictures in the order given.
    bool warmInOrder(const std::vector<PictureKey>& wanted, std::chrono::steady_clock::time_point deadline);

    const ArtLibrary& art_;
    std::map<std::string, Parsed> handles_;
    std::map<std::string, Png> pngs_;
    std::set<std::string> unreadable_;
    std::set<std::string> withText_;  ///< SVG pictures that hold text
    std::map<PictureKey, Entry> bitmaps_;
    std::set<PictureKey> missedOnce_;  ///< bitmaps rasterised while drawing at least once
    std::unique_ptr<Job> job_;  ///< the picture being warmed, if any
    std::set<PictureKey> drafted_;   ///< exact pictures drawn from drafts in the frame being drawn
    std::set<PictureKey> toSharpen_; ///< those of the last frame
    size_t budget_ = SIZE_MAX;
    size_t bytes_ = 0;
    size_t misses_ = 0;
    uint64_t useClock_ = 0;
    uint64_t frame_ = 1;
};

}  // namespace rt
