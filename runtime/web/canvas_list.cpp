#include "runtime/web/canvas_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>

#include "runtime/movie_clip.h"
#include "runtime/sprite_batch.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/tween.h"

namespace rt {

namespace {

double alignCode(TextAlign a) { return a == TextAlign::Centre ? 1 : a == TextAlign::Right ? 2 : 0; }

/// A hash of `h` followed by `v`.
uint64_t mixed(uint64_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

/// The pixels of the target that something drawn within `r` (target pixels) can touch, with one more for
/// smoothing.
IntRect touchedBy(const Rect& r) { return grown(pixelsHolding(r), 1); }

/// How far a copy of the batch's sample drawn at `k` target pixels per unit reaches from its place, in target
/// pixels: its sample (the canvas code draws it `k` pixels per unit, whatever the matrix) and its blur's
/// spread, three deviations and a pixel, with a pixel for placing it on whole pixels.
double sampleReach(const SpriteBatch& batch, double k) {
    double extent = 0;
    if (const auto* circle = std::get_if<CircleSample>(&batch.sample())) {
        extent = circle->radius;
    } else {
        const auto& pic = std::get<PictureSample>(batch.sample());
        extent = std::max(pic.width, pic.height) + std::max(std::abs(pic.origin.x), std::abs(pic.origin.y));
    }
    double blur = batch.blur() * k;
    double sigma = std::sqrt(std::max(1, batch.blurQuality()) * blur * blur / 12);
    return extent * batch.sampleScale() * k + 3 * sigma + 2;
}

bool showsCaret(const TextField& field) {
    const Stage* stage = field.stage();
    return field.editable() && stage && stage->focus() == &field;
}

}  // namespace

void CanvasList::drawOwnContent(const DisplayObject& obj, const Matrix& m, double alpha) {
    if (const auto* clip = dynamic_cast<const MovieClip*>(&obj)) {
        if (!clip->graphics().empty()) drawGraphics(*clip, m, alpha);
    } else if (const auto* picture = dynamic_cast<const Picture*>(&obj)) {
        drawPicture(*picture, m, alpha);
    } else if (const auto* field = dynamic_cast<const TextField*>(&obj)) {
        drawText(*field, m, alpha);
    } else if (const auto* batch = dynamic_cast<const SpriteBatch*>(&obj)) {
        drawSprites(*batch, m, alpha);
    }
}

void CanvasList::drawFiltered(const DisplayObject& obj, const Matrix& m, double alpha) {
    // The layer holds the object at full alpha, with room for what its filters spread; its alpha is applied
    // once the filters have run.
    double ppuX = std::hypot(stageToTarget_.a, stageToTarget_.b), ppuY = std::hypot(stageToTarget_.c, stageToTarget_.d);
    double reachX = 0, reachY = 0;
    for (const Filter& f : obj.filters()) {
        std::visit([&](const auto& filter) {
            int passes = std::clamp(filter.quality, 1, 15);
            reachX += passes * (filter.blurX * ppuX / 2 + 1);
            reachY += passes * (filter.blurY * ppuY / 2 + 1);
        }, f);
    }
    Rect r = m.applyToRect(obj.localBounds());
    double left = std::max(0.0, std::floor(r.x - reachX)), top = std::max(0.0, std::floor(r.y - reachY));
    double right = std::min(double(width_), std::ceil(r.right() + reachX));
    double bottom = std::min(double(height_), std::ceil(r.bottom() + reachY));
    if (right <= left || bottom <= top) return;
    beginItem(obj);
    op(CanvasOp::Layer);
    for (double v : {left, top, right - left, bottom - top}) put(v);
    // The count and the key are left out of the hash: what they stand for is in it.
    size_t countAt = numbers_.size();
    numbers_.push_back(0);
    numbers_.push_back(0);
    ++layerDepth_;
    drawBody(obj, m, 1);
    --layerDepth_;
    numbers_[countAt] = static_cast<double>(numbers_.size() - countAt - 2);
    op(CanvasOp::LayerEnd);
    put(alpha);
    put(ppuX);
    put(ppuY);
    put(static_cast<double>(obj.filters().size()));
    for (const Filter& f : obj.filters()) {
        if (const auto* g = std::get_if<GlowFilter>(&f)) {
            for (double v : {0.0, double(g->color), g->alpha, g->blurX, g->blurY, g->strength, double(g->quality),
                             g->inner ? 1.0 : 0.0})
                put(v);
        } else {
            const auto& b = std::get<BlurFilter>(f);
            for (double v : {1.0, 0.0, 1.0, b.blurX, b.blurY, 1.0, double(b.quality), 0.0}) put(v);
        }
    }
    numbers_[countAt + 1] = static_cast<double>(hash_ >> 11);  // a whole number a double holds exactly
    endItem({left, top, right - left, bottom - top});
}

bool CanvasList::outOfSight(const Rect& content, const Matrix& m) const {
    Rect r = m.applyToRect(content);
    constexpr double kMargin = 2;  // smoothing reaches beyond the exact edge
    return r.right() + kMargin <= 0 || r.x - kMargin >= width_ || r.bottom() + kMargin <= 0 ||
           r.y - kMargin >= height_;
}

void CanvasList::drawPicture(const Picture& picture, const Matrix& m, double alpha) {
    const Rect& area = picture.ownContentBounds();
    if (outOfSight(area, m)) return;
    beginItem(picture);
    op(CanvasOp::Picture);
    putString(picture.file());
    put(m, alpha);
    for (double v : {area.x, area.y, area.width, area.height}) put(v);
    endItem(m.applyToRect(area));
}

void CanvasList::drawText(const TextField& field, const Matrix& m, double alpha) {
    bool caret = showsCaret(field);
    if ((field.text().empty() && !caret) || outOfSight(field.ownContentBounds(), m)) return;
    const TextFormat& f = field.format();
    beginItem(field);
    op(CanvasOp::Text);
    putString(field.text());
    put(m, alpha);
    for (double v : {f.width, f.height, f.size, double(f.color), f.bold ? 1.0 : 0.0, alignCode(f.align),
                     caret ? 1.0 : 0.0})
        put(v);
    endItem(m.applyToRect({0, 0, f.width, f.height}));  // the canvas code keeps a text within its box
}

void CanvasList::drawGraphics(const MovieClip& clip, const Matrix& m, double alpha) {
    for (const Fill& f : clip.graphics().fills()) {
        beginItem(clip);
        op(CanvasOp::Fill);
        put(m, alpha * f.alpha);
        for (double v : {f.rect.x, f.rect.y, f.rect.width, f.rect.height, double(f.color)}) put(v);
        endItem(m.applyToRect(f.rect));
    }
    for (const Stroke& s : clip.graphics().strokes()) {
        if (s.points.size() < 2) continue;
        beginItem(clip);
        op(CanvasOp::Line);
        put(m, alpha * s.alpha);
        put(s.width);
        put(double(s.color));
        put(double(s.points.size()));
        double left = s.points[0].x, top = s.points[0].y, right = left, bottom = top;
        for (const Point& p : s.points) {
            put(p.x);
            put(p.y);
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
        double half = s.width / 2;  // round caps and joins reach half the width beyond the points
        endItem(m.applyToRect({left - half, top - half, right - left + s.width, bottom - top + s.width}));
    }
}

void CanvasList::drawSprites(const SpriteBatch& batch, const Matrix& m, double alpha) {
    if (batch.positions().empty()) return;
    beginItem(batch);
    op(CanvasOp::Sprites);
    put(m, alpha);
    if (const auto* circle = std::get_if<CircleSample>(&batch.sample())) {
        put(0);
        put(circle->radius);
        put(double(circle->color));
        for (double v : {0.0, 0.0, 0.0}) put(v);
    } else {
        const auto& pic = std::get<PictureSample>(batch.sample());
        put(1);
        putString(pic.file);
        for (double v : {pic.width, pic.height, pic.origin.x, pic.origin.y}) put(v);
    }
    put(batch.sampleScale());
    put(batch.blur());
    put(double(batch.blurQuality()));
    // A copy given a cell of its own has the sample's origin at the cell's origin, not at its position.
    Point shift = batch.cell() ? batch.cell()->origin : Point{};
    put(shift.x);
    put(shift.y);
    put(double(batch.positions().size()));
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const SpritePosition& p : batch.positions()) {
        put(p.x);
        put(p.y);
        left = std::min(left, p.x + shift.x);
        top = std::min(top, p.y + shift.y);
        right = std::max(right, p.x + shift.x);
        bottom = std::max(bottom, p.y + shift.y);
    }
    Rect places = m.applyToRect({left, top, right - left, bottom - top});
    double by = sampleReach(batch, std::hypot(m.a, m.b));
    endItem({places.x - by, places.y - by, places.width + 2 * by, places.height + 2 * by});
}

void CanvasList::pushClip(const Matrix& m, const Rect& r) {
    if (layerDepth_ == 0) hash_ = clipHashes_.back();
    op(CanvasOp::Clip);
    putMatrix(m);
    for (double v : {r.x, r.y, r.width, r.height}) put(v);
    if (layerDepth_ > 0) return;
    clipHashes_.push_back(hash_);
    clipAreas_.push_back(clipAreas_.back().intersected(touchedBy(m.applyToRect(r))));
}

void CanvasList::popClips(int count) {
    for (int i = 0; i < count; ++i) {
        op(CanvasOp::Unclip);
        if (layerDepth_ > 0) continue;
        clipHashes_.pop_back();
        clipAreas_.pop_back();
    }
}

void CanvasList::beginItem(const DisplayObject& obj) {
    if (layerDepth_ > 0) return;
    const DisplayObject* last = items_.empty() ? nullptr : items_.back().object;
    items_.push_back({&obj, last == &obj ? items_.back().part + 1 : 0, 0, {}});
    hash_ = clipHashes_.back();
}

void CanvasList::endItem(const Rect& reach) {
    if (layerDepth_ > 0) return;
    items_.back().hash = hash_;
    items_.back().bounds = clipAreas_.back().intersected(touchedBy(reach));
}

void CanvasList::putMatrix(const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) put(v);
}

void CanvasList::put(const Matrix& m, double alpha) {
    putMatrix(m);
    put(alpha);
}

void CanvasList::put(double v) {
    numbers_.push_back(v);
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    hash_ = mixed(hash_, bits);
}

void CanvasList::putString(const std::string& s) {
    // Its index is left out of the hash, as it moves with every text before it; the text is in it.
    numbers_.push_back(static_cast<double>(strings_.size()));
    hash_ = mixed(hash_, std::hash<std::string>{}(s));
    strings_.push_back(s);
}

}  // namespace rt
