/*
 * Works out the area a batch covers, from the scaled sample through the blur's spread to the union
 * over its positions.
 */
#include "runtime/sprite_batch.h"

#include <cmath>

namespace rt {

Rect SpriteBatch::sampleBounds() const {
    if (const auto* circle = std::get_if<CircleSample>(&sample_)) {
        double r = circle->radius * scale_;
        return {-r, -r, 2 * r, 2 * r};
    }
    const auto& picture = std::get<PictureSample>(sample_);
    return {-picture.origin.x * scale_, -picture.origin.y * scale_, picture.width * scale_, picture.height * scale_};
}

// Blur 5 at quality 2 reaches floor(2.5) + 1 = 3 pixels per pass, 6 in all; a quality below 1
// counts as one pass.
double SpriteBatch::blurMargin() const {
    // A box of size b reaches floor(b / 2) + 1 pixels to each side, once per pass, as the renderer blurs.
    return blur_ > 0 ? std::max(1, blurQuality_) * (std::floor(blur_ / 2) + 1) : 0;
}

Rect SpriteBatch::copyBounds() const {
    if (cell_) return {0, 0, cell_->width, cell_->height};
    Rect s = sampleBounds();
    double m = blurMargin();
    return {s.x - m, s.y - m, s.width + 2 * m, s.height + 2 * m};
}

// Copies share one size, so the extreme positions are enough: x from 10 to 50 with copies spanning
// -6 to 6 gives left 4, width 52.
Rect SpriteBatch::ownContentBounds() const {
    if (positions_.empty()) return {};
    Rect c = copyBounds();
    float left = positions_[0].x, top = positions_[0].y, right = left, bottom = top;
    for (const SpritePosition& p : positions_) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return {left + c.x, top + c.y, right - left + c.width, bottom - top + c.height};
}

}  // namespace rt
