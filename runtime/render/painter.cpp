#include "runtime/render/painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/movie_clip.h"
#include "runtime/render/bitmap.h"
#include "runtime/render/content_raster.h"
#include "runtime/render/filters.h"
#include "runtime/render/object_cache.h"
#include "runtime/render/picture_cache.h"
#include "runtime/render/sprite_blit.h"
#include "runtime/sprite_batch.h"
#include "runtime/text_field.h"
#include "runtime/tween.h"

namespace rt {

namespace {

// Transforms closer than this to a plain move are drawn as one, snapped to whole pixels.
constexpr double kExact = 1e-6;

bool isTranslation(const Matrix& m) {
    return std::abs(m.a - 1) < kExact && std::abs(m.d - 1) < kExact && std::abs(m.b) < kExact &&
           std::abs(m.c) < kExact;
}

// Unscaled quarter turns and mirrors: on whole pixels these sample like a copy, which pixman does fast.
bool isRightAngleTurn(const Matrix& m) {
    auto one = [](double v) { return std::abs(std::abs(v) - 1) < kExact; };
    auto zero = [](double v) { return std::abs(v) < kExact; };
    return (one(m.a) && zero(m.b) && zero(m.c) && one(m.d)) || (zero(m.a) && one(m.b) && one(m.c) && zero(m.d));
}

bool isAxisAligned(const Matrix& m) { return std::abs(m.b) < kExact && std::abs(m.c) < kExact && m.a > 0 && m.d > 0; }

// The target pixels a bitmap of `w` x `h` pixels drawn with `toTarget` can touch. A whole-pixel copy touches
// its own pixels; sampling between pixels reaches half a bitmap pixel beyond the edge.
IntRect pixelsTouched(const Matrix& toTarget, int w, int h) {
    bool copy = toTarget.a == 1 && toTarget.b == 0 && toTarget.c == 0 && toTarget.d == 1;
    if (copy) return pixelsHolding(toTarget.applyToRect({0, 0, static_cast<double>(w), static_cast<double>(h)}));
    return grown(pixelsHolding(toTarget.applyToRect({-0.5, -0.5, w + 1.0, h + 1.0})), 1);
}

// The target pixels of each copy of a sprite.
std::vector<IntRect> copiesPlaced(const Bitmap& sprite, const Matrix& toTarget,
                                  const std::vector<SpritePosition>& copies) {
    std::vector<IntRect> placed;
    placed.reserve(copies.size());
    for (const SpritePosition& p : copies) placed.push_back(copyPixels(sprite, toTarget, p));
    return placed;
}

// The pixels the copies touch.
IntRect copiesTouched(const std::vector<IntRect>& copies) {
    IntRect all;
    for (const IntRect& r : copies) all = all.united(r);
    return all;
}

}  // namespace

// The first walk of a frame with `skipCovered`: finds the cover among the pictures whose bitmaps are cached,
// rasterising nothing. Of opaque pictures copied at whole pixels the largest is taken, the later of equals.
class Painter::CoverFinder : public DisplayWalk<CoverFinder> {
public:
    CoverFinder(const PictureCache& pictures, const PaintTarget& target) : pictures_(pictures), target_(target) {}
    const Cover& cover() const { return cover_; }

private:
    friend class DisplayWalk<CoverFinder>;
    const Matrix& stageToTarget() const { return target_.stageToTarget; }
    void drawOwnContent(const DisplayObject& obj, const Matrix& m, double alpha);
    // A filtered object shows its filters' pixels, and its children are drawn through them: no cover there.
    void drawFiltered(const DisplayObject&, const Matrix&, double) {}
    void pushClip(const Matrix&, const Rect&) { ++clips_; }
    void popClips(int count) { clips_ -= count; }

    const PictureCache& pictures_;
    const PaintTarget& target_;
    int clips_ = 0;  // clips in force: a picture under one is not a cover
    Cover cover_;
};

void Painter::CoverFinder::drawOwnContent(const DisplayObject& obj, const Matrix& m, double alpha) {
    const auto* picture = dynamic_cast<const Picture*>(&obj);
    // A picture that zooms is drawn from a bitmap at another scale (drawPicture): it is not looked at.
    if (!picture || clips_ > 0 || alpha < 1 || (target_.motion && target_.motion->moved(picture, m))) return;
    Scale k = cacheScalesOf(m, target_.baseX, target_.baseY);
    if (k.x <= 0) return;
    const Bitmap* b = pictures_.cached(picture->file(), picture->ownContentBounds(), k.x, k.y);
    if (!b || !*b || !b->opaque) return;
    // Placed as composite() places it: a whole-pixel copy, which record() lists with exactly these pixels.
    Matrix toTarget = m * b->pixelsToLocal();
    if (!isTranslation(toTarget)) return;
    IntRect area = IntRect{static_cast<int>(std::round(toTarget.tx)), static_cast<int>(std::round(toTarget.ty)),
                           b->width(), b->height()}
                       .intersected({0, 0, target_.width, target_.height});
    if (area.area() > 0 && area.area() >= cover_.area.area()) cover_ = {picture, area};
}

void MotionMemory::nextFrame() {
    anyMoving_ = false;
    previous_.swap(current_);
    current_.clear();
}

bool MotionMemory::moving(const DisplayObject* obj, const Matrix& toTarget) {
    // Recorded in current_ but compared with previous_, so the copies of a turned batch, which
    // call this once each, all get the same answer.
    current_[obj] = {toTarget.a, toTarget.b, toTarget.c, toTarget.d};
    bool changed = moved(obj, toTarget);
    anyMoving_ = anyMoving_ || changed;
    return changed;
}

bool MotionMemory::moved(const DisplayObject* obj, const Matrix& toTarget) const {
    auto it = previous_.find(obj);
    // The offset is not compared, so an object that only slides is not moving; neither is one that
    // was absent from the last frame.
    return it != previous_.end() && !(it->second == Linear{toTarget.a, toTarget.b, toTarget.c, toTarget.d});
}

void Painter::drawTree(const DisplayObject& root, const Matrix& parentToTarget) {
    cover_ = {};
    if (target_.skipCovered) {
        CoverFinder finder(pictures_, target_);
        finder.drawTree(root, parentToTarget);
        cover_ = finder.cover();
    }
    DisplayWalk<Painter>::drawTree(root, parentToTarget);
    cover_ = {};
}

void Painter::drawOwnContent(const DisplayObject& obj, const Matrix& m, double alpha) {
    drawing_ = &obj;
    if (&obj == cover_.object) cover_ = {};  // what follows lies above it
    // Clips are the most common objects and mostly draw nothing themselves: they are told apart first.
    if (const auto* clip = dynamic_cast<const MovieClip*>(&obj)) {
        if (!clip->graphics().empty()) drawStrokes(*clip, m, alpha);
    } else if (const auto* picture = dynamic_cast<const Picture*>(&obj)) {
        drawPicture(*picture, m, alpha);
    } else if (const auto* field = dynamic_cast<const TextField*>(&obj)) {
        drawText(*field, m, alpha);
    } else if (const auto* batch = dynamic_cast<const SpriteBatch*>(&obj)) {
        drawSprites(*batch, m, alpha);
    }
}

Painter::Scale Painter::cacheScaleOf(const Matrix& m) const { return cacheScalesOf(m, target_.baseX, target_.baseY); }

bool Painter::outOfSight(const Rect& content, const Matrix& m) const {
    IntRect limit = clipLimit();
    // With the limit starting at x = 100, content ending at 97 is out of sight (99 <= 100), while
    // content ending at 99 is still drawn.
    Rect r = m.applyToRect(content);
    constexpr double kMargin = 2;  // sampling between pixels reaches beyond the exact edge
    return limit.empty() || r.right() + kMargin <= limit.x || r.x - kMargin >= limit.right() ||
           r.bottom() + kMargin <= limit.y || r.y - kMargin >= limit.bottom();
}

void Painter::drawPicture(const Picture& picture, const Matrix& m, double alpha) {
    Scale k = cacheScaleOf(m);
    const Rect& area = picture.ownContentBounds();
    if (k.x <= 0 || outOfSight(area, m)) return;
    // Hidden under the cover, it is not even rasterised. A bitmap reaches at most a pixel of its own beyond
    // the area, and sampling half a pixel more.
    Rect reach{area.x - 2 / k.x, area.y - 2 / k.y, area.width + 4 / k.x, area.height + 4 / k.y};
    if (covered(grown(pixelsHolding(m.applyToRect(reach)), 1).intersected(clipLimit()))) return;
    // While it zooms, a picture is drawn from a bitmap it has at another scale rather than rasterised at
    // every step; it is sampled coarsely until it rests anyway.
    const Bitmap* standIn = target_.motion && target_.motion->moved(&picture, m)
                                ? pictures_.cachedNear(picture.file(), area, k.x, k.y)
                                : nullptr;
    if (standIn) return composite(*standIn, m, alpha);
    // A draft is shown for a frame or two: sampled at the nearest pixel, it costs no more than the bitmap.
    if (const Bitmap* draft = target_.drafts ? pictures_.draftFor(picture.file(), area, k.x, k.y) : nullptr)
        return composite(*draft, m, alpha, true);
    composite(pictures_.bitmap(picture.file(), area, k.x, k.y), m, alpha);
}

void Painter::drawText(const TextField& field, const Matrix& m, double alpha) {
    Scale k = cacheScaleOf(m);
    if (k.x <= 0 || outOfSight(field.ownContentBounds(), m)) return;
    bool caret = showsCaret(field);
    const Bitmap& b = objects_.get(&field, CacheSlot::Content, k.x, k.y, contentKey(field),
                                   [&] { return rasteriseText(field, k.x, k.y, caret); });
    composite(b, m, alpha);
}

void Painter::drawStrokes(const MovieClip& clip, const Matrix& m, double alpha) {
    Scale k = cacheScaleOf(m);
    if (k.x <= 0) return;
    const Bitmap& b = objects_.get(&clip, CacheSlot::Content, k.x, k.y, contentKey(clip),
                                   [&] { return rasteriseStrokes(clip.graphics(), k.x, k.y); });
    composite(b, m, alpha);
}

void Painter::drawSprites(const SpriteBatch& batch, const Matrix& m, double alpha) {
    if (batch.positions().empty()) return;
    // Unrotated batches get a sample at their exact scale, so that every copy is a whole-pixel blit.
    bool aligned = isAxisAligned(m);
    Scale k = aligned ? Scale{m.a, m.d} : cacheScaleOf(m);
    if (k.x <= 0) return;
    const Bitmap& b = objects_.get(&batch, CacheSlot::Content, k.x, k.y, contentKey(batch),
                                   [&] { return rasteriseSprite(batch, k.x, k.y, pictures_); });
    if (!b) return;
    if (aligned) {
        // The object's transform is passed as toTarget too: copyPixels places each copy from it
        // and the copy's position, so the whole batch becomes one operation.
        record(b, m, m, alpha, CAIRO_FILTER_GOOD, batch.positions());
        return;
    }
    for (const SpritePosition& p : batch.positions()) composite(b, m * Matrix{1, 0, 0, 1, p.x, p.y}, alpha);
}

void Painter::drawFiltered(const DisplayObject& obj, const Matrix& m, double alpha) {
    drawing_ = &obj;
    Scale k = cacheScaleOf(m);
    if (k.x <= 0) return;
    // Baking fetches children's bitmaps from the same cache while get holds a reference to this
    // entry. That works because inserting into an unordered_map leaves references to its elements
    // valid, and entries are erased only in endFrame.
    const Bitmap& b = objects_.get(&obj, CacheSlot::Filtered, k.x, k.y, filteredKey(obj),
                                   [&] { return bakeFiltered(obj, m, k); });
    composite(b, m, alpha);
}

Bitmap Painter::bakeFiltered(const DisplayObject& obj, const Matrix& m, Scale k) {
    Rect bounds = obj.localBounds();
    if (bounds.empty()) return {};
    // Filter sizes are in stage pixels; the bitmap has k / s pixels per target pixel.
    double ppuX = target_.baseX * k.x / std::hypot(m.a, m.b);
    double ppuY = target_.baseY * k.y / std::hypot(m.c, m.d);
    FilterReach reach = filterReach(obj.filters(), ppuX, ppuY);
    // The reach is in bitmap pixels, so dividing by the scale gives local units: a reach of 6 at
    // scale 3 widens the area by 2 on each side.
    Rect area{bounds.x - reach.x / k.x, bounds.y - reach.y / k.y, bounds.width + 2 * reach.x / k.x,
              bounds.height + 2 * reach.y / k.y};
    Bitmap b = Bitmap::blank(area, k.x, k.y);
    if (!b) return b;
    {
        Context cr(cairo_create(b.surface.get()));
        Matrix toBitmap = b.localToPixels();
        // Read from the right, the matrix takes stage to target, back to the object's local space,
        // then to the bitmap. The motion and drafts fields keep their defaults, so no coarse
        // sample or draft is frozen into a bitmap that is cached.
        PaintTarget offscreen{target_.baseX, target_.baseY, toBitmap * m.inverted() * target_.stageToTarget,
                              b.width(), b.height()};
        Painter inner(pictures_, objects_, offscreen);
        // Calls drawBody, not draw: draw would see the filters and bake again without end, and
        // would apply the object's alpha, mask and iris twice.
        inner.drawBody(obj, toBitmap, 1);
        replay(cr.get(), inner.take());
    }
    // Pending cairo drawing must reach the pixels before the filters work on them; each filter
    // then takes the result of the one before.
    cairo_surface_flush(b.surface.get());
    for (const Filter& f : obj.filters()) applyFilter(b, f, ppuX, ppuY);
    return b;
}

void Painter::composite(const Bitmap& bitmap, const Matrix& localToTarget, double alpha, bool coarse) {
    if (!bitmap) return;
    // Asked even when the bitmap turns out to be a plain copy, so that the transform is on record
    // if the object starts to turn in the next frame.
    bool moving = target_.motion && target_.motion->moving(drawing_, localToTarget);
    Matrix toTarget = localToTarget * bitmap.pixelsToLocal();
    cairo_filter_t filter = CAIRO_FILTER_GOOD;
    if (isTranslation(toTarget)) {
        // A whole-pixel copy.
        toTarget = {1, 0, 0, 1, std::round(toTarget.tx), std::round(toTarget.ty)};
    } else {
        if (isRightAngleTurn(toTarget)) {
            toTarget.tx = std::round(toTarget.tx);
            toTarget.ty = std::round(toTarget.ty);
        }
        filter = moving || coarse ? CAIRO_FILTER_FAST : CAIRO_FILTER_BILINEAR;
    }
    record(bitmap, toTarget, localToTarget, alpha, filter);
}

void Painter::record(const Bitmap& bitmap, const Matrix& toTarget, const Matrix& objectToTarget, double alpha,
                     cairo_filter_t filter, const std::vector<SpritePosition>& copies) {
    IntRect limit = clipLimit();
    std::vector<IntRect> placed = copiesPlaced(bitmap, toTarget, copies);
    IntRect bounds = copies.empty() ? pixelsTouched(toTarget, bitmap.width(), bitmap.height()) : copiesTouched(placed);
    bounds = bounds.intersected(limit);
    if (bounds.empty() || covered(bounds)) return;
    int part = !ops_.empty() && ops_.back().object == drawing_ ? ops_.back().part + 1 : 0;
    ops_.push_back({drawing_, part, sharedBitmap(bitmap), toTarget, alpha, filter, clips_, std::move(placed), bounds,
                    objectToTarget, limit});
}

std::optional<DrawOp> Painter::relistText(const TextField& field, const DrawOp& was) {
    drawing_ = &field;
    clips_ = was.clips;
    // One limit is enough, as clipLimit reads just the last and this one already includes the
    // outer clips. The stacks may then differ in length, which holds here because drawText neither
    // pushes nor pops.
    clipLimits_ = {was.clipLimit};
    ops_.clear();
    drawText(field, was.objectToTarget, was.alpha);
    if (ops_.size() != 1) return std::nullopt;
    return std::move(ops_.front());
}

void Painter::pushClip(const Matrix& m, const Rect& r) {
    ClipRect clip{m, r};
    IntRect limit;
    if (std::abs(m.b) < kExact && std::abs(m.c) < kExact) {
        // Edges on whole pixels make a plain region clip, much cheaper than an antialiased one.
        Rect t = m.applyToRect(r);
        // Edges are rounded, not the width: 10.4 to 20.6 becomes 10 to 21, and two clips that
        // share an edge still meet on the same pixel.
        double left = std::round(t.x), top = std::round(t.y);
        clip = {Matrix{}, {left, top, std::round(t.right()) - left, std::round(t.bottom()) - top}};
        limit = pixelsHolding(clip.area);
    } else {
        limit = grown(pixelsHolding(m.applyToRect(r)), 1);  // its antialiased edge
    }
    IntRect within = clipLimit();
    clips_.push_back(clip);
    clipLimits_.push_back(limit.intersected(within));
}

IntRect Painter::clipLimit() const {
    return clipLimits_.empty() ? IntRect{0, 0, target_.width, target_.height} : clipLimits_.back();
}

// Both stacks shrink by the same count, which must be what the matching pushes returned.
void Painter::popClips(int count) {
    clips_.resize(clips_.size() - static_cast<size_t>(count));
    clipLimits_.resize(clipLimits_.size() - static_cast<size_t>(count));
}

}  // namespace rt
