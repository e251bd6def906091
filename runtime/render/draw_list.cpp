/*
 * Turns a list of draw operations into pixels on a Cairo image target, and tells whether two
 * operations draw alike. Whole replays and partial frames share one path: operations outside the
 * wanted rectangles are skipped, the clips are switched when they differ, and each bitmap is
 * painted in list order, later ones on top. A partial frame first replaces the old pixels, with
 * white or with a first operation that hides them. Comparison goes by surface pointer, so bitmaps
 * sharing a surface count as the same picture.
 */
#include "runtime/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/sprite_blit.h"

namespace rt {

namespace {

// Exact comparison, without tolerance: the smallest shift counts as a different drawing.
bool sameMatrix(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool sameClips(const std::vector<ClipRect>& a, const std::vector<ClipRect>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameMatrix(a[i].toTarget, b[i].toTarget) || !sameRect(a[i].area, b[i].area)) return false;
    return true;
}


void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// Narrows the current clip and leaves the identity matrix set, so callers save the context first.
void clipTo(cairo_t* cr, const IntRect& r) {
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
}

IntRect targetRect(cairo_t* cr) {
    cairo_surface_t* t = cairo_get_target(cr);
    return {0, 0, cairo_image_surface_get_width(t), cairo_image_surface_get_height(t)};
}

// Keeps the clips of the operation being drawn set, changing them only where the next one has others.
class ClipState {
public:
    explicit ClipState(cairo_t* cr) : cr_(cr) {}
    // A non-empty `applied_` means exactly one save is outstanding. Undoing it here keeps the
    // saves and restores of the caller paired.
    ~ClipState() {
        if (!applied_.empty()) cairo_restore(cr_);
    }
    ClipState(const ClipState&) = delete;
    ClipState& operator=(const ClipState&) = delete;

    void use(const std::vector<ClipRect>& clips) {
        if (sameClips(applied_, clips)) return;
        // Cairo clips can only shrink, so the previous set is dropped by going back to the state
        // saved before it.
        if (!applied_.empty()) cairo_restore(cr_);
        applied_ = clips;
        if (clips.empty()) return;
        cairo_save(cr_);
        for (const ClipRect& c : clips) {
            // Each clip is fixed in target space when it is set, so the next one can use its own
            // matrix; together they intersect.
            setMatrix(cr_, c.toTarget);
            cairo_rectangle(cr_, c.area.x, c.area.y, c.area.width, c.area.height);
            cairo_clip(cr_);
        }
    }

private:
    cairo_t* cr_;
    std::vector<ClipRect> applied_;
};

void paint(cairo_t* cr, const DrawOp& op) {
    // A bitmap at a whole-pixel place copies its opaque runs and skips its transparent spans.
    if (op.alpha >= 1 && blitWholePixels(cr, op.bitmap, op.toTarget)) return;
    // A bitmap turning at full alpha is sampled at the nearest pixel by a loop that walks only its own pixels.
    if (op.filter == CAIRO_FILTER_FAST && op.alpha >= 1 && blitTurnedNearest(cr, op.bitmap, op.toTarget)) return;
    // The matrix goes first, because Cairo ties a source to the matrix in force when it is set.
    setMatrix(cr, op.toTarget);
    cairo_set_source_surface(cr, op.bitmap.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), op.filter);
    if (op.alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, op.alpha);
}

// Sprite copies honour only the bounding box of the clip, so they are drawn once per rectangle of `area`.
void blitCopies(cairo_t* cr, const DrawOp& op, const std::vector<IntRect>& area, const IntRect& target) {
    // The rectangles must not overlap, or translucent copies would be blended twice where they do.
    for (const IntRect& r : area) {
        if (!r.intersects(op.bounds)) continue;
        cairo_save(cr);
        if (!r.contains(target)) clipTo(cr, r);
        blitSprites(cr, op.bitmap, op.copies, op.alpha);
        cairo_restore(cr);
    }
}

bool reaches(const DrawOp& op, const std::vector<IntRect>& area) {
    for (const IntRect& r : area)
        if (r.intersects(op.bounds)) return true;
    return false;
}

void compositeAll(cairo_t* cr, const DrawList& ops, size_t first, const std::vector<IntRect>& area) {
    IntRect target = targetRect(cr);
    ClipState clips(cr);
    for (size_t i = first; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        if (!reaches(op, area)) continue;
        clips.use(op.clips);
        if (op.copies.empty())
            paint(cr, op);
        else
            blitCopies(cr, op, area, target);
    }
}

// An opaque whole-pixel copy hiding all of `extents`: it can be copied in place of clearing first.
bool hidesAll(const DrawOp& op, const IntRect& extents) {
    // Clips, alpha or separate copies could let old pixels show through, so they rule the shortcut
    // out.
    const Matrix& m = op.toTarget;
    return op.copies.empty() && op.clips.empty() && op.bitmap.opaque && op.alpha >= 1 && m.a == 1 && m.b == 0 &&
           m.c == 0 && m.d == 1 && op.bounds.contains(extents);
}

}  // namespace

// Takes another reference to the same surface, not a copy of its pixels: drawing into one bitmap
// shows in the other, and each drops its own reference.
Bitmap sharedBitmap(const Bitmap& b) {
    Bitmap shared;
    if (b.surface) shared.surface.reset(cairo_surface_reference(b.surface.get()));
    shared.origin = b.origin;
    shared.scaleX = b.scaleX;
    shared.scaleY = b.scaleY;
    shared.opaque = b.opaque;
    return shared;
}

// Pixels redrawn within the same surface go unnoticed here.
bool sameBesidesCopies(const DrawOp& a, const DrawOp& b) {
    return a.bitmap.surface.get() == b.bitmap.surface.get() && sameMatrix(a.toTarget, b.toTarget) &&
           a.alpha == b.alpha && a.filter == b.filter && sameClips(a.clips, b.clips);
}

bool sameDrawing(const DrawOp& a, const DrawOp& b) { return sameBesidesCopies(a, b) && a.copies == b.copies; }

// Draws over whatever the target already holds, without clearing it.
void replay(cairo_t* cr, const DrawList& ops) {
    cairo_save(cr);
    compositeAll(cr, ops, 0, {targetRect(cr)});
    cairo_restore(cr);
}

void replayFrame(cairo_t* cr, const DrawList& ops, const std::vector<IntRect>& area) {
    if (area.empty()) return;
    IntRect extents;
    for (const IntRect& r : area) extents = extents.united(r);
    cairo_save(cr);
    if (area.size() > 1 || !area.front().contains(targetRect(cr))) {
        cairo_identity_matrix(cr);
        for (const IntRect& r : area) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
    }
    // Replaces pixels instead of blending, so nothing of the last frame remains inside the area.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    size_t first = 0;
    // The first operation must cover the bounding box, not just each rectangle: for {0, 0, 20, 20}
    // and {100, 50, 30, 30} that is {0, 0, 130, 80}.
    if (!ops.empty() && hidesAll(ops.front(), extents)) {
        paint(cr, ops.front());
        first = 1;
    } else {
        cairo_identity_matrix(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    // Blending must be back on before the rest, or their transparent pixels would erase what lies
    // below.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    compositeAll(cr, ops, first, area);
    cairo_restore(cr);
}

}  // namespace rt
