// Vector lines drawn by code into a clip, kept as a list of strokes.
//
//   clip.graphics().lineStyle(3, 0xFFFFFF, 1);
//   clip.graphics().moveTo(10, 10);
//   clip.graphics().lineTo(60, 40);
//   clip.graphics().fillRect({0, 0, 800, 480}, 0xFFFFFF);   // drawn beneath every line
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

struct Stroke {
    double width = 1;
    uint32_t color = 0;
    double alpha = 1;
    std::vector<Point> points;  ///< a polyline
};

/// A filled rectangle.
struct Fill {
    Rect rect;
    uint32_t color = 0;
    double alpha = 1;
};

class Graphics {
public:
    void lineStyle(double width, uint32_t color, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    /// A rectangle filled with one colour; fills are drawn beneath the lines, in the order given.
    void fillRect(const Rect& rect, uint32_t color, double alpha = 1);
    void clear();
    const std::vector<Stroke>& strokes() const { return strokes_; }
    const std::vector<Fill>& fills() const { return fills_; }
    bool empty() const { return strokes_.empty() && fills_.empty(); }
    /// Bounds of every fill and stroke, half the line width included.
    Rect bounds() const;
    /// Bumped on every change, so that a renderer knows when to draw again.
    uint64_t revision() const { return revision_; }

private:
    double width_ = 1;
    uint32_t color_ = 0;
    double alpha_ = 1;
    Point pen_;
    bool penDown_ = false;
    std::vector<Stroke> strokes_;
    std::vector<Fill> fills_;
    uint64_t revision_ = 0;
};

}  // namespace rt
