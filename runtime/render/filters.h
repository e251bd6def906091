// Glow and blur filters applied in place to a bitmap, with box blurs.
// The caller leaves room around the content for what the filters spread
// (`filterReach`), so that nothing is cut off.
//
//   rt::FilterReach pad = rt::filterReach(obj.filters(), kx, ky);
//   ... draw the object into a bitmap padded by pad.x, pad.y pixels ...
//   for (const rt::Filter& f : obj.filters()) rt::applyFilter(bitmap, f, kx, ky);
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/render/bitmap.h"

namespace rt {

/// Pixels that a box blur of `size` pixels, run `passes` times, spreads to each side.
int blurReach(double size, int passes);

/// Box blur of an image of 1-byte channels in place; samples beyond the edges are `outside`. A box of
/// `size` pixels (fractional sizes weight the outermost pixels) is run `passes` times each way.
void boxBlur(uint8_t* data, int width, int height, int stride, int channels, double sizeX, double sizeY,
             int passes, uint8_t outside);

struct FilterReach {
    int x = 0, y = 0;
};
/// What a list of filters spreads to each side, in pixels, at `pixelsPerUnitX`, `pixelsPerUnitY`.
FilterReach filterReach(const std::vector<Filter>& filters, double pixelsPerUnitX, double pixelsPerUnitY);

/// Applies one filter to an ARGB bitmap; blur sizes are in units of `pixelsPerUnit`.
void applyFilter(Bitmap& bitmap, const Filter& filter, double pixelsPerUnitX, double pixelsPerUnitY);

}  // namespace rt
