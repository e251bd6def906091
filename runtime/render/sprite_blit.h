// Straight pixel paths past Cairo for the two heaviest kinds of drawing in a
// busy frame: one bitmap at many whole-pixel positions (the copies of a
// SpriteBatch), and a turned bitmap sampled at the nearest pixel while it turns,
// which pixman draws only through its slow general path.
//
//   rt::blitSprites(cr, sample, batch.positions(), batchToTarget, alpha);
//   if (!rt::blitTurnedNearest(cr, bitmap, bitmapToTarget)) { /* draw it through Cairo */ }
#pragma once

#include <cairo.h>

#include <vector>

#include "runtime/render/bitmap.h"
#include "runtime/render/int_rect.h"
#include "runtime/sprite_batch.h"

namespace rt {

/// The target pixels of one copy of `sprite` at `p`, as blitSprites() places it.
IntRect copyPixels(const Bitmap& sprite, const Matrix& toTarget, SpritePosition p);

/// Composites `sprite` over the context's target once per position. `toTarget` must only scale (by the
/// sprite's own scale) and translate; the context's clip is honoured by its bounding box.
void blitSprites(cairo_t* cr, const Bitmap& sprite, const std::vector<SpritePosition>& positions,
                 const Matrix& toTarget, double alpha);

/// Composites `bitmap` at full alpha over the context's target (ARGB32) through `toTarget`, bitmap pixels to target
/// pixels, sampling the nearest pixel exactly as pixman's nearest filter does. Only for a turned transform; false,
/// drawing nothing, for one that only scales or mirrors (pixman has a fast path for those), for another target
/// format, and when the context's clip is not a set of whole-pixel rectangles.
bool blitTurnedNearest(cairo_t* cr, const Bitmap& bitmap, const Matrix& toTarget);

}  // namespace rt
