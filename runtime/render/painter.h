// Walks a display tree and lists what it draws (draw_list.h): each object's
// cached bitmap with its transform and alpha, in stacking order, with the clips
// of masks and iris reveals; filtered objects are baked offscreen at once and
// listed as their baked bitmap. Used for frames and, with an alpha-only target
// in stage pixels, for the pixel overlap test.
//
//   rt::Painter painter(pictures, objects, {outW / 800.0, outH / 480.0, stageToOutput, outW, outH});
//   painter.drawTree(stage, stageToOutput);
//   rt::replayFrame(cr, painter.take(), damage);
#pragma once


#include <cairo.h>

#include <optional>
#include <unordered_map>
#include <utility>

#include "runtime/display_walk.h"
#include "runtime/geometry.h"
#include "runtime/render/bitmap.h"
#include "runtime/render/draw_list.h"

namespace rt {

struct Bitmap;
class DisplayObject;
class MovieClip;
class ObjectCache;
class Picture;
class PictureCache;
class SpriteBatch;
class TextField;

/// The angle and scale at which each object was drawn in the last frame and in this one. A bitmap drawn
/// turned or scaled whose angle or scale changed since the last frame is sampled at the nearest pixel,
/// several times cheaper than bilinear sampling, and a picture not rasterised at its new scale yet is
/// drawn from a bitmap it has at another; once it rests, the next frame draws it smoothly again.
class MotionMemory {
public:
    void nextFrame();
    /// Records the linear part of the object's transform to the target; true when the object was drawn
    /// with another one in the last frame.
    bool moving(const DisplayObject* obj, const Matrix& toTarget);
    /// Whether the object was drawn in the last frame with another linear part than `toTarget`'s.
    bool moved(const DisplayObject* obj, const Matrix& toTarget) const;
    /// Whether something was turning or scaling in the frame drawn last, so that one more frame must be drawn.
    bool anyMoving() const { return anyMoving_; }

private:
    struct Linear {
        double a, b, c, d;
        bool operator==(const Linear&) const = default;
    };
    std::unordered_map<const DisplayObject*, Linear> previous_, current_;
    bool anyMoving_ = false;
};

struct PaintTarget {
    double baseX = 1, baseY = 1;  ///< target pixels per stage pixel
    Matrix stageToTarget;         ///< for the iris reveal, which is placed in stage space
    int width = 0, height = 0;    ///< the target's size in pixels: what lies outside is not listed
    MotionMemory* motion = nullptr;  ///< null: every turned or scaled bitmap is sampled smoothly
    bool drafts = false;             ///< a large picture not ready may be drawn from a draft (PictureCache::draftFor)
    bool skipCovered = false;        ///< what an opaque picture drawn above hides wholly is not listed (a frame)
};

class Painter : public DisplayWalk<Painter> {
public:
    Painter(PictureCache& pictures, ObjectCache& objects, const PaintTarget& target)
        : pictures_(pictures), objects_(objects), target_(target) {}

    /// Lists `root` as shown; `parentToTarget` maps the root's parent space to target pixels. With
    /// `skipCovered`, a first walk finds the largest opaque picture copied at whole pixels with no clip and
    /// no alpha (known opaque from its bitmap already cached: the walk rasterises nothing), and what lies
    /// wholly under it is neither listed nor, for pictures, rasterised.
    void drawTree(const DisplayObject& root, const Matrix& parentToTarget);
    /// The operation of `field` when only its text changed since it was listed as `was`: at the same place,
    /// with the same alpha and clips. None when it draws nothing now.
    std::optional<DrawOp> relistText(const TextField& field, const DrawOp& was);
    /// What was listed so far, handed over; the painter starts a new list.
    DrawList take() { return std::exchange(ops_, {}); }
    /// Makes room for `n` operations, as many as the last frame had, say.
    void reserve(size_t n) { ops_.reserve(n); }

private:
    friend class DisplayWalk<Painter>;
    using Scale = CacheScales;
    const Matrix& stageToTarget() const { return target_.stageToTarget; }
    void drawOwnContent(const DisplayObject& obj, const Matrix& m, double alpha);
    void drawFiltered(const DisplayObject& obj, const Matrix& m, double alpha);
    void drawPicture(const Picture& picture, const Matrix& m, double alpha);
    void drawText(const TextField& field, const Matrix& m, double alpha);
    void drawStrokes(const MovieClip& clip, const Matrix& m, double alpha);
    void drawSprites(const SpriteBatch& batch, const Matrix& m, double alpha);
    /// Lists the bitmap drawn with `localToTarget`; `coarse`: sampled at the nearest pixel when scaled.
    void composite(const Bitmap& bitmap, const Matrix& localToTarget, double alpha, bool coarse = false);
    Bitmap bakeFiltered(const DisplayObject& obj, const Matrix& m, Scale k);
    /// Clips to `r` mapped by `m` until the matching popClips.
    void pushClip(const Matrix& m, const Rect& r);
    void popClips(int count);
    /// The target pixels the clips in force leave: all of the target when there are none.
    IntRect clipLimit() const;
    /// Lists `bitmap` drawn with `toTarget` (bitmap pixels to target pixels), or whole-pixel copies of it;
    /// `objectToTarget` is the drawing object's own transform.
    void record(const Bitmap& bitmap, const Matrix& toTarget, const Matrix& objectToTarget, double alpha,
                cairo_filter_t filter, const std::vector<SpritePosition>& copies = {});
    /// True when `content` drawn with `m` lies wholly outside the clips in force or the target: a picture
    /// or text parked out of sight is then not even looked up in its cache.
    bool outOfSight(const Rect& content, const Matrix& m) const;
    /// The cache scale for content drawn with `m`.
    Scale cacheScaleOf(const Matrix& m) const;
    /// True when the target pixels `r` lie wholly under the cover, which is drawn later.
    bool covered(const IntRect& r) const { return cover_.object && cover_.area.contains(r); }

    /// The opaque picture that hides what is drawn before it inside `area`, and those target pixels.
    struct Cover {
        const DisplayObject* object = nullptr;
        IntRect area;
    };
    class CoverFinder;

    PictureCache& pictures_;
    ObjectCache& objects_;
    PaintTarget target_;
    const DisplayObject* drawing_ = nullptr;  // whose content composite() draws
    std::vector<ClipRect> clips_;              // the clips in force, outermost first
    std::vector<IntRect> clipLimits_;          // per clip: the target pixels left inside it and those before
    Cover cover_;                              // until the cover is reached; then none
    DrawList ops_;
};

}  // namespace rt
