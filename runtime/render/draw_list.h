// A frame as a flat list of bitmaps to composite, in stacking order. The
// Painter makes it by walking the display tree; replaying it draws the frame.
// Each operation holds everything that decides its pixels (the bitmap itself,
// kept alive by the operation, where it goes, alpha, sampling, clips), so the
// lists of two frames can be compared without following the display objects,
// which may be gone by then (damage.h).
//
//   rt::DrawList ops = painter.take();
//   rt::replayFrame(cr, ops, damage);     // white where nothing is drawn, only inside `damage`
//   rt::replay(offscreenCr, ops);         // onto what the target holds, everywhere
#pragma once

#include <cairo.h>

#include <vector>

#include "runtime/geometry.h"
#include "runtime/render/bitmap.h"
#include "runtime/render/int_rect.h"
#include "runtime/sprite_batch.h"

namespace rt {

class DisplayObject;

/// A clip in force: `area` mapped by `toTarget`. Axis-aligned clips are kept snapped to whole target
/// pixels, with `toTarget` the identity.
struct ClipRect {
    Matrix toTarget;
    Rect area;
};

/// One bitmap composited into the target, with everything that decides the pixels it gives.
struct DrawOp {
    const DisplayObject* object = nullptr;  ///< who drew it: matches operations across frames, never followed
    int part = 0;                           ///< the how-manieth operation of that object in its frame
    Bitmap bitmap;                          ///< shares the cached bitmap's pixels and keeps them alive
    Matrix toTarget;                        ///< bitmap pixels to target pixels; for copies, from the batch's space
    double alpha = 1;
    cairo_filter_t filter = CAIRO_FILTER_GOOD;  ///< how a turned or scaled bitmap is sampled
    std::vector<ClipRect> clips;             ///< from masks and iris reveals, outermost first
    std::vector<IntRect> copies;             ///< not empty: whole-pixel copies of the bitmap, the pixels of each
    IntRect bounds;                          ///< the target pixels it can touch, within its clips and the target
    Matrix objectToTarget;                   ///< the drawing object's own space to target pixels
    IntRect clipLimit;                       ///< the target pixels its clips leave; these two list it again alone
};

using DrawList = std::vector<DrawOp>;

/// True when both operations differ at most in where their copies stand.
bool sameBesidesCopies(const DrawOp& a, const DrawOp& b);
/// A second handle on the same pixels; the surface lives until both are gone.
Bitmap sharedBitmap(const Bitmap& b);
/// True when both operations put the same pixels in the same places.
bool sameDrawing(const DrawOp& a, const DrawOp& b);
/// Composites every operation onto the target as it stands.
void replay(cairo_t* cr, const DrawList& ops);
/// Draws the frame again inside `area` (rectangles that do not overlap) and leaves the rest of the target
/// as it is: white where nothing is drawn, then every operation that reaches into `area`.
void replayFrame(cairo_t* cr, const DrawList& ops, const std::vector<IntRect>& area);

}  // namespace rt
