// A rectangle of whole pixels of a bitmap or of the frame buffer.
//
//   rt::IntRect r{10, 20, 30, 40};             // x, y, width, height
//   r = r.intersected({0, 0, 800, 480});
#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace rt {

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    long area() const { return empty() ? 0 : static_cast<long>(width) * height; }
    IntRect intersected(const IntRect& o) const {
        int l = std::max(x, o.x), t = std::max(y, o.y);
        return {l, t, std::max(0, std::min(right(), o.right()) - l), std::max(0, std::min(bottom(), o.bottom()) - t)};
    }
    bool intersects(const IntRect& o) const { return !intersected(o).empty(); }
    /// Smallest rectangle holding both; an empty side is ignored.
    IntRect united(const IntRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        int l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool contains(const IntRect& o) const {
        return x <= o.x && y <= o.y && right() >= o.right() && bottom() >= o.bottom();
    }
    bool operator==(const IntRect&) const = default;
};

/// The whole pixels holding `r`, kept within a range that any target lies in.
inline IntRect pixelsHolding(const Rect& r) {
    auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); };
    int left = whole(std::floor(r.x)), top = whole(std::floor(r.y));
    return {left, top, whole(std::ceil(r.right())) - left, whole(std::ceil(r.bottom())) - top};
}

inline IntRect grown(const IntRect& r, int by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace rt
