// Straight pixel paths past Cairo for the heaviest kinds of drawing in a busy
// frame: one bitmap at many whole-pixel positions (the copies of a
// SpriteBatch), a turned bitmap sampled at the nearest pixel while it turns,
// which pixman draws only through its slow general path, and a bitmap at a
// whole-pixel place, whose transparent spans are skipped and opaque runs copied.
//
//   rt::blitSprites(cr, sample, copies, alpha);   // copies: copyPixels() of each of a batch's positions
//   if (!rt::blitTurnedNearest(cr, bitmap, bitmapToTarget)) { /* draw it through Cairo */ }
//   if (!rt::blitWholePixels(cr, bitmap, bitmapToTarget)) { /* draw it through Cairo */ }
#pragma once

#include <cairo.h>

#include <vector>

#include "runtime/render/bitmap.h"
#include "runtime/render/int_rect.h"
#include "runtime/sprite_batch.h"

namespace rt {

/// The target pixels of one copy of `sprite` at `p` of a batch whose space `toTarget` maps to target pixels,
/// only scaling (by the sprite's own scale) and translating.
IntRect copyPixels(const Bitmap& sprite, const Matrix& toTarget, SpritePosition p);

/// Composites `sprite` over the context's target once in each of `copies`, rectangles of its size placed by
/// copyPixels(); the context's clip is honoured by its bounding box. At full alpha onto
/// ARGB32 every copy is blitted as blitWholePixels() does, exactly as pixman composites it but without its
/// set-up for every copy; faded copies are left to pixman.
void blitSprites(cairo_t* cr, const Bitmap& sprite, const std::vector<IntRect>& copies, double alpha);

/// Composites `bitmap` at full alpha over the context's target (ARGB32) through `toTarget`, bitmap pixels to target
/// pixels, sampling the nearest pixel exactly as pixman's nearest filter does. Only for a turned transform; false,
/// drawing nothing, for one that only scales or mirrors (pixman has a fast path for those), for another target
/// format, and when the context's clip is not a set of whole-pixel rectangles.
bool blitTurnedNearest(cairo_t* cr, const Bitmap& bitmap, const Matrix& toTarget);

/// Composites `bitmap` at full alpha over the context's target (ARGB32) moved by whole pixels, giving exactly
/// Cairo's pixels. Its rows' spans (transparent, opaque, partly covered), or for one stored without alpha
/// whether its rows copy as they are, are found once per bitmap and kept with its surface, which must not
/// change afterwards: transparent spans are skipped, opaque runs copied.
/// False, drawing nothing, for a transform that is not a whole-pixel move, for an operator other than OVER
/// (but SOURCE for a bitmap stored without alpha that covers the clip: it is copied), for other formats, and
/// when the context's clip is not a set of whole-pixel rectangles.
bool blitWholePixels(cairo_t* cr, const Bitmap& bitmap, const Matrix& toTarget);

}  // namespace rt
