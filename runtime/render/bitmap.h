// Cached rasters: a Cairo image surface together with where it sits in the
// space of the object it was drawn from, and at which scale.
//
//   rt::Bitmap b = rt::Bitmap::blank(rect, kx, ky);    // transparent, covers `rect` at kx, ky pixels per unit
//   drawInto(b.context().get());
//   b.markOpaqueIfSo();                                 // fully opaque bitmaps composite as plain copies
#pragma once

#include <cairo.h>

#include <cstddef>
#include <memory>

#include "runtime/geometry.h"

namespace rt {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

/// Largest side of any bitmap the renderer makes, in pixels.
constexpr int kMaxBitmapSide = 4096;
/// The pixels along a side of `units` local units at `scale` pixels per unit, as Bitmap::blank makes it.
int bitmapSide(double units, double scale);

struct Bitmap {
    Surface surface;       ///< null: nothing to draw
    Point origin;          ///< local coordinates of the top-left pixel corner
    double scaleX = 1;     ///< bitmap pixels per local unit
    double scaleY = 1;
    bool opaque = false;   ///< every pixel fully opaque (stored without alpha)

    /// A transparent ARGB bitmap covering `area` (local units) at the given scale; empty when `area` is.
    static Bitmap blank(const Rect& area, double scaleX, double scaleY);
    explicit operator bool() const { return surface != nullptr; }
    int width() const;
    int height() const;
    /// The bytes its pixels take; 0 when empty.
    size_t bytes() const;
    /// A Cairo context drawing in local units onto this bitmap.
    Context context() const;
    /// Local-to-pixel transform of this bitmap.
    Matrix localToPixels() const { return {scaleX, 0, 0, scaleY, -origin.x * scaleX, -origin.y * scaleY}; }
    /// Pixel-to-local transform.
    Matrix pixelsToLocal() const { return {1 / scaleX, 0, 0, 1 / scaleY, origin.x, origin.y}; }
    /// Re-stores the bitmap without alpha when every pixel is opaque.
    void markOpaqueIfSo();
    /// Cuts off fully transparent rows and columns at the edges, keeping every pixel where it was drawn.
    void trimTransparentEdges();
};

/// The scale at which to cache a raster that is drawn at `scale` pixels per unit, where `base` is the
/// output's scale: `base` itself when `scale` is within half a percent of it (drawn 1:1), otherwise the
/// nearest quarter-octave step from `base`, so that a scale tween reuses a few rasters.
double cacheScale(double scale, double base);

/// The cache scales for content drawn through `m` onto an output of `baseX` by `baseY` pixels per stage
/// pixel, each stepped by cacheScale(); {0, 0} when `m` squeezes the content to nothing.
struct CacheScales {
    double x = 0, y = 0;
};
CacheScales cacheScalesOf(const Matrix& m, double baseX, double baseY);

}  // namespace rt
