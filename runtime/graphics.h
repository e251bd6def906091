// Vector lines drawn by code into a clip, kept as a list of strokes.
//
//   clip.graphics().lineStyle(3, 0xFFFFFF, 1);
//   clip.graphics().moveTo(10, 10);
//   clip.graphics().lineTo(60, 40);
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

class Graphics {
public:
    void lineStyle(double width, uint32_t color, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void clear();
    const std::vector<Stroke>& strokes() const { return strokes_; }
    bool empty() const { return strokes_.empty(); }
    /// Bounds of every stroke, half the line width included.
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
    uint64_t revision_ = 0;
};

}  // namespace rt
