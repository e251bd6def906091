#include "runtime/render/painter.h"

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

// Below this an object shows nothing and is skipped.
constexpr double kInvisibleAlpha = 1.0 / 512;
// Transforms closer than this to a plain move are drawn as one, snapped to whole pixels.
constexpr double kExact = 1e-6;

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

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

}  // namespace

void Painter::drawTree(const DisplayObject& root, const Matrix& parentToTarget) { draw(root, parentToTarget, 1); }

void Painter::drawShape(const DisplayObject& obj, const Matrix& objToTarget) {
    int clips = pushMask(obj, objToTarget);
    drawBody(obj, objToTarget, 1);
    popClips(clips);
}

void Painter::draw(const DisplayObject& obj, const Matrix& parentToTarget, double parentAlpha) {
    if (!obj.visible()) return;
    double alpha = parentAlpha * obj.alpha();
    if (alpha < kInvisibleAlpha) return;
    const IrisState* iris = obj.findValues<IrisState>();
    double reveal = iris ? iris->progress : 1;
    if (reveal <= 0) return;

    Matrix m = parentToTarget * obj.localMatrix();
    int clips = pushMask(obj, m) + pushIris(obj, reveal);
    if (obj.filters().empty())
        drawBody(obj, m, alpha);
    else
        drawFiltered(obj, m, alpha);
    popClips(clips);
}

void Painter::drawBody(const DisplayObject& obj, const Matrix& m, double alpha) {
    drawOwnContent(obj, m, alpha);
    for (const auto& child : obj.children()) draw(*child, m, alpha);
}

void MotionMemory::nextFrame() {
    anyMoving_ = false;
    previous_.swap(current_);
    current_.clear();
}

bool MotionMemory::moving(const DisplayObject* obj, const Matrix& toTarget) {
    Linear now{toTarget.a, toTarget.b, toTarget.c, toTarget.d};
    current_[obj] = now;
    auto it = previous_.find(obj);
    bool moved = it != previous_.end() && !(it->second == now);
    anyMoving_ = anyMoving_ || moved;
    return moved;
}

void Painter::drawOwnContent(const DisplayObject& obj, const Matrix& m, double alpha) {
    drawing_ = &obj;
    if (const auto* picture = dynamic_cast<const Picture*>(&obj))
        drawPicture(*picture, m, alpha);
    else if (const auto* field = dynamic_cast<const TextField*>(&obj))
        drawText(*field, m, alpha);
    else if (const auto* batch = dynamic_cast<const SpriteBatch*>(&obj))
        drawSprites(*batch, m, alpha);
    else if (const auto* clip = dynamic_cast<const MovieClip*>(&obj); clip && !clip->graphics().empty())
        drawStrokes(*clip, m, alpha);
}

Painter::Scale Painter::cacheScaleOf(const Matrix& m) const {
    double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx < kExact || sy < kExact) return {0, 0};
    return {cacheScale(sx, target_.baseX), cacheScale(sy, target_.baseY)};
}

void Painter::drawPicture(const Picture& picture, const Matrix& m, double alpha) {
    Scale k = cacheScaleOf(m);
    if (k.x <= 0) return;
    composite(pictures_.bitmap(picture.file(), picture.ownContentBounds(), k.x, k.y), m, alpha);
}

void Painter::drawText(const TextField& field, const Matrix& m, double alpha) {
    Scale k = cacheScaleOf(m);
    if (k.x <= 0) return;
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
    clearIfPending();
    if (aligned) {
        blitSprites(target_.cr, b, batch.positions(), m, alpha);
        return;
    }
    for (const SpritePosition& p : batch.positions()) composite(b, m * Matrix{1, 0, 0, 1, p.x, p.y}, alpha);
}

void Painter::drawFiltered(const DisplayObject& obj, const Matrix& m, double alpha) {
    drawing_ = &obj;
    Scale k = cacheScaleOf(m);
    if (k.x <= 0) return;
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
    Rect area{bounds.x - reach.x / k.x, bounds.y - reach.y / k.y, bounds.width + 2 * reach.x / k.x,
              bounds.height + 2 * reach.y / k.y};
    Bitmap b = Bitmap::blank(area, k.x, k.y);
    if (!b) return b;
    {
        Context cr(cairo_create(b.surface.get()));
        Matrix toBitmap = b.localToPixels();
        PaintTarget offscreen{cr.get(), target_.baseX, target_.baseY, toBitmap * m.inverted() * target_.stageToTarget};
        Painter inner(pictures_, objects_, offscreen);
        inner.drawBody(obj, toBitmap, 1);
    }
    cairo_surface_flush(b.surface.get());
    for (const Filter& f : obj.filters()) applyFilter(b, f, ppuX, ppuY);
    return b;
}

void Painter::composite(const Bitmap& bitmap, const Matrix& localToTarget, double alpha) {
    if (!bitmap) return;
    cairo_t* cr = target_.cr;
    cairo_surface_t* source = bitmap.surface.get();
    Matrix toTarget = localToTarget * bitmap.pixelsToLocal();
    if (isTranslation(toTarget)) {
        double x = std::round(toTarget.tx), y = std::round(toTarget.ty);
        cairo_identity_matrix(cr);
        if (clearPending_) {
            cairo_surface_t* t = cairo_get_target(cr);
            bool covers = x <= 0 && y <= 0 && x + bitmap.width() >= cairo_image_surface_get_width(t) &&
                          y + bitmap.height() >= cairo_image_surface_get_height(t);
            if (covers && bitmap.opaque && alpha >= 1 && clipDepth_ == 0) {
                // The first thing drawn hides everything: copy it instead of clearing first.
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_set_source_surface(cr, source, x, y);
                cairo_paint(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                clearPending_ = false;
                return;
            }
            clearIfPending();
        }
        cairo_set_source_surface(cr, source, x, y);
    } else {
        clearIfPending();
        if (isRightAngleTurn(toTarget)) {
            toTarget.tx = std::round(toTarget.tx);
            toTarget.ty = std::round(toTarget.ty);
        }
        setMatrix(cr, toTarget);
        cairo_set_source_surface(cr, source, 0, 0);
        bool moving = target_.motion && target_.motion->moving(drawing_, toTarget);
        cairo_pattern_set_filter(cairo_get_source(cr), moving ? CAIRO_FILTER_FAST : CAIRO_FILTER_BILINEAR);
    }
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
}

int Painter::pushMask(const DisplayObject& obj, const Matrix& m) {
    if (!obj.mask()) return 0;
    pushClip(m, *obj.mask());
    return 1;
}

int Painter::pushIris(const DisplayObject& obj, double progress) {
    if (progress >= 1) return 0;
    // A square centred on the object's stage bounds, its side a fraction of their larger side.
    Rect b = obj.stageBounds();
    double side = progress * std::max(b.width, b.height);
    Point c = b.centre();
    pushClip(target_.stageToTarget, {c.x - side / 2, c.y - side / 2, side, side});
    return 1;
}

void Painter::pushClip(const Matrix& m, const Rect& r) {
    cairo_t* cr = target_.cr;
    cairo_save(cr);
    if (std::abs(m.b) < kExact && std::abs(m.c) < kExact) {
        // Edges on whole pixels make a plain region clip, much cheaper than an antialiased one.
        Rect t = m.applyToRect(r);
        double left = std::round(t.x), top = std::round(t.y);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, left, top, std::round(t.right()) - left, std::round(t.bottom()) - top);
    } else {
        setMatrix(cr, m);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_clip(cr);
    ++clipDepth_;
}

void Painter::popClips(int count) {
    for (int i = 0; i < count; ++i) cairo_restore(target_.cr);
    clipDepth_ -= count;
}

void Painter::clearIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    cairo_t* cr = target_.cr;
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace rt
