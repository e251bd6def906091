// Draws one bitmap at many whole-pixel positions straight through pixman,
// skipping Cairo's per-call overhead: used for the copies of a SpriteBatch.
//
//   rt::blitSprites(cr, sample, batch.positions(), batchToTarget, alpha);
#pragma once

#include <cairo.h>

#include <vector>

#include "runtime/render/bitmap.h"
#include "runtime/sprite_batch.h"

namespace rt {

/// Composites `sprite` over the context's target once per position. `toTarget` must only scale (by the
/// sprite's own scale) and translate; the context's clip is honoured by its bounding box.
void blitSprites(cairo_t* cr, const Bitmap& sprite, const std::vector<SpritePosition>& positions,
                 const Matrix& toTarget, double alpha);

}  // namespace rt
