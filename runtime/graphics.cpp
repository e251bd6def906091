/*
 * Records rectangles and polylines as plain data for a renderer to read. A style or a move only
 * lifts the pen, and the next lineTo opens a stroke with the style and pen position of that
 * moment, so revision_ changes only with lineTo, fillRect and clear.
 */
#include "runtime/graphics.h"

namespace rt {

void Graphics::lineStyle(double width, uint32_t color, double alpha) {
    width_ = width;
    color_ = color;
    alpha_ = alpha;
    penDown_ = false;  // the next line starts a new stroke in the new style
}

void Graphics::moveTo(double x, double y) {
    pen_ = {x, y};
    penDown_ = false;
}

void Graphics::lineTo(double x, double y) {
    if (!penDown_) {
        strokes_.push_back({width_, color_, alpha_, {pen_}});
        penDown_ = true;
    }
    pen_ = {x, y};
    strokes_.back().points.push_back(pen_);
    ++revision_;
}

void Graphics::fillRect(const Rect& rect, uint32_t color, double alpha) {
    fills_.push_back({rect, color, alpha});
    ++revision_;
}

void Graphics::clear() {
    strokes_.clear();
    fills_.clear();
    penDown_ = false;
    pen_ = {};
    ++revision_;
}

Rect Graphics::bounds() const {
    Rect r;
    for (const Fill& f : fills_) r = r.united(f.rect);
    for (const Stroke& s : strokes_) {
        // Each point counts as a square of the line's width around it, so a stroke of width 0 adds
        // no area.
        double h = s.width / 2;
        for (const Point& p : s.points) r = r.united({p.x - h, p.y - h, s.width, s.width});
    }
    return r;
}

}  // namespace rt
