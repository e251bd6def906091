/*
 * Composites bitmaps straight into the pixels of a Cairo image surface, along two separate paths.
 * For many whole-pixel copies, source and target are wrapped as pixman images, the clip is reduced
 * to its bounding box and pixman composites each copy. For a turned bitmap, target pixels are
 * mapped back to bitmap positions in 16.16 fixed point, each row is narrowed to the steps that
 * land inside the bitmap, and a plain loop blends those. Both paths flush the surface before
 * touching its memory and mark it dirty afterwards, as Cairo requires around direct access.
 */
#include "runtime/render/sprite_blit.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace rt {

namespace {

// Drops the one reference that creating the image gave. An empty Image never gets here, so a mask
// that was not created needs no check.
struct ImageDeleter {
    void operator()(pixman_image_t* i) const { pixman_image_unref(i); }
};
using Image = std::unique_ptr<pixman_image_t, ImageDeleter>;

// Cairo image surfaces and pixman images share their pixel layouts.
pixman_format_code_t pixmanFormat(cairo_format_t format) {
    switch (format) {
        // The unused top byte of RGB24 must not be read as alpha, so the x8 format makes pixman
        // treat every pixel as opaque.
        case CAIRO_FORMAT_RGB24: return PIXMAN_x8r8g8b8;
        case CAIRO_FORMAT_A8: return PIXMAN_a8;
        default: return PIXMAN_a8r8g8b8;
    }
}

// The image borrows the surface's pixels without copying them, so the surface must outlive it.
Image wrap(cairo_surface_t* s) {
    return Image(pixman_image_create_bits(
        pixmanFormat(cairo_image_surface_get_format(s)), cairo_image_surface_get_width(s),
        cairo_image_surface_get_height(s), reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)),
        cairo_image_surface_get_stride(s)));
}

// Restricts `target` to the bounding box of the context's clip, in target pixels.
void clipLike(pixman_image_t* target, cairo_t* cr, int width, int height) {
    cairo_save(cr);
    // With the identity matrix the extents come back in target pixels instead of the caller's user
    // space; the restore then puts the caller's matrix back.
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    // Rounded outwards, so a clip from 10.3 to 20.5 lets pixels 10 to 20 be drawn.
    int left = std::max(0, static_cast<int>(std::floor(x1))), top = std::max(0, static_cast<int>(std::floor(y1)));
    int right = std::min(width, static_cast<int>(std::ceil(x2)));
    int bottom = std::min(height, static_cast<int>(std::ceil(y2)));
    if (left == 0 && top == 0 && right == width && bottom == height) return;
    pixman_region32_t region;
    pixman_region32_init_rect(&region, left, top, static_cast<unsigned>(std::max(0, right - left)),
                              static_cast<unsigned>(std::max(0, bottom - top)));
    // pixman keeps its own copy of the region, so the local one can be released at once.
    pixman_image_set_clip_region32(target, &region);
    pixman_region32_fini(&region);
}

// Pixel arithmetic of premultiplied ARGB32, rounded as pixman rounds it.
uint32_t multiplyChannels(uint32_t x, uint32_t a) {
    // Works on two channels at a time, each with 16 bits of room. Adding 0x80 and then folding the
    // high byte back in divides by 255 with rounding: 200 * 128 = 25600, plus 128 is 25728, plus
    // its high byte 100 is 25828, whose high byte is 100.
    uint32_t rb = (x & 0xFF00FF) * a + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    uint32_t ag = ((x >> 8) & 0xFF00FF) * a + 0x800080;
    ag = (ag + ((ag >> 8) & 0xFF00FF)) & 0xFF00FF00;
    return rb | ag;
}

uint32_t addChannelsSaturated(uint32_t x, uint32_t y) {
    uint32_t rb = (x & 0xFF00FF) + (y & 0xFF00FF);
    // A channel that overflowed has its ninth bit set, which turns 0x100 into 0xFF and forces the
    // channel full: 200 + 100 = 0x12C ends as 0xFF. Without a carry the 0x100 falls outside the
    // mask and the sum stays.
    rb = (rb | (0x1000100 - ((rb >> 8) & 0xFF00FF))) & 0xFF00FF;
    uint32_t ag = ((x >> 8) & 0xFF00FF) + ((y >> 8) & 0xFF00FF);
    ag = (ag | (0x1000100 - ((ag >> 8) & 0xFF00FF))) & 0xFF00FF;
    return rb | (ag << 8);
}

// The source is added unscaled because its colours are already multiplied by its alpha; only the
// target is weakened, by 255 less that alpha.
uint32_t over(uint32_t source, uint32_t target) {
    return addChannelsSaturated(source, multiplyChannels(target, 255 - (source >> 24)));
}

// C++ division truncates towards zero, which is wrong for negative positions: -7 / 2 gives -3, and
// this gives -4. `b` must not be zero.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Narrows [first, last) to the steps i at which lo <= start + i * step <= hi.
void keepSteps(int64_t start, int64_t step, int64_t lo, int64_t hi, int& first, int& last) {
    if (step == 0) {
        // Without a step all positions equal `start`, so the range is either kept whole or
        // emptied.
        if (start < lo || start > hi) last = first;
        return;
    }
    // The negated floor is a ceiling, and a negative step swaps the two bounds. With start -5,
    // step 2 and bounds 0 to 6, `from` is 3 (position 1) and `to` is 5 (position 5), so the steps
    // 3, 4 and 5 remain.
    int64_t from = step > 0 ? -floorDiv(start - lo, step) : -floorDiv(start - hi, step);
    int64_t to = step > 0 ? floorDiv(hi - start, step) : floorDiv(lo - start, step);
    first = static_cast<int>(std::max<int64_t>(first, from));
    // `last` is exclusive, hence the + 1. It can end up below `first`, which callers must take as
    // empty.
    last = static_cast<int>(std::min<int64_t>(last, to + 1));
}

struct PixelRect {
    int left, top, right, bottom;
};

// The whole-pixel rectangles the context's clip consists of, in target pixels; false when it is not such a set.
bool clipRectangles(cairo_t* cr, std::vector<PixelRect>& rects) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        PixelRect p{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                    static_cast<int>(r.y + r.height)};
        // A fractional edge does not survive the round trip through int: 10.5 becomes 10 and ends
        // the loop with false. An empty clip yields no rectangles and still counts as whole.
        whole = p.left == r.x && p.top == r.y && p.right == r.x + r.width && p.bottom == r.y + r.height;
        rects.push_back(p);
    }
    cairo_rectangle_list_destroy(list);
    return whole;
}

// What the nearest-pixel sampler reads: bitmap pixel (x, y) for 16.16 fixed-point positions, as pixman picks it
// (the pixel whose span holds the position less its smallest step).
struct NearestSource {
    const uint8_t* data;
    int width, height, stride;
    uint32_t opaque;  // 0xFF000000 for a bitmap stored without alpha
};

void overTurnedRow(uint32_t* row, int first, int last, int64_t sx, int64_t sy, int64_t ux, int64_t uy,
                   const NearestSource& src) {
    sx += first * ux;
    sy += first * uy;
    for (int i = first; i < last; ++i, sx += ux, sy += uy) {
        // The shift drops the fraction and leaves the pixel index. Nothing is checked against the
        // bitmap's size here, so [first, last) must already be narrowed on both axes.
        const uint32_t p = reinterpret_cast<const uint32_t*>(src.data + (sy >> 16) * src.stride)[sx >> 16] | src.opaque;
        const uint32_t a = p >> 24;
        if (a == 0) continue;
        row[i] = a == 255 ? p : over(p, row[i]);
    }
}

// A whole-pixel coordinate held to [0, size].
int pixelAt(double v, int size) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(size))); }

}  // namespace

bool blitTurnedNearest(cairo_t* cr, const Bitmap& bitmap, const Matrix& toTarget) {
    constexpr double kTurned = 1e-6;
    // Either off-diagonal term is enough to count as turned, so a quarter turn is drawn here too.
    if (!bitmap || (std::abs(toTarget.b) < kTurned && std::abs(toTarget.c) < kTurned) || !toTarget.invertible())
        return false;
    cairo_surface_t* target = cairo_get_target(cr);
    const cairo_format_t sourceFormat = cairo_image_surface_get_format(bitmap.surface.get());
    if (cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        (sourceFormat != CAIRO_FORMAT_ARGB32 && sourceFormat != CAIRO_FORMAT_RGB24))
        return false;
    std::vector<PixelRect> clips;
    if (!clipRectangles(cr, clips)) return false;

    // Target pixel centres map to bitmap positions through the inverse in 16.16 fixed point, as in pixman;
    // a map whose inverse does not fit that (a bitmap shrunk to almost nothing, far away) is left to Cairo.
    const Matrix inverse = toTarget.inverted();
    // Written as a negated comparison so that NaN is refused as well.
    for (double v : {inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty})
        if (!(std::abs(v) < 32767)) return false;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(inverse.a);
    t.matrix[0][1] = pixman_double_to_fixed(inverse.c);
    t.matrix[0][2] = pixman_double_to_fixed(inverse.tx);
    t.matrix[1][0] = pixman_double_to_fixed(inverse.b);
    t.matrix[1][1] = pixman_double_to_fixed(inverse.d);
    t.matrix[1][2] = pixman_double_to_fixed(inverse.ty);
    const NearestSource src{cairo_image_surface_get_data(bitmap.surface.get()), bitmap.width(), bitmap.height(),
                            cairo_image_surface_get_stride(bitmap.surface.get()),
                            sourceFormat == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0u};
    const Rect covered = toTarget.applyToRect({0, 0, static_cast<double>(src.width), static_cast<double>(src.height)});
    // The last fixed-point position inside the bitmap: for a width of 10 it is 655359, which
    // shifts down to pixel 9.
    const int64_t maxX = (static_cast<int64_t>(src.width) << 16) - 1, maxY = (static_cast<int64_t>(src.height) << 16) - 1;

    cairo_surface_flush(target);
    uint8_t* pixels = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    // A pixel more on every side than the bitmap covers, for fixed-point rounding; the steps of each row are
    // then narrowed exactly to those that sample inside the bitmap.
    for (const PixelRect& clip : clips) {
        // The bounds are clamped while still doubles, since a far-off or huge bitmap could exceed
        // what an int holds.
        const int left = std::max({0, clip.left, pixelAt(std::floor(covered.x) - 1, width)});
        const int right = std::min({width, clip.right, pixelAt(std::ceil(covered.right()) + 1, width)});
        const int top = std::max({0, clip.top, pixelAt(std::floor(covered.y) - 1, height)});
        const int bottom = std::min({height, clip.bottom, pixelAt(std::ceil(covered.bottom()) + 1, height)});
        for (int y = top; y < bottom; ++y) {
            // Starts at the centre of the row's leftmost pixel. Only this point goes through the
            // whole matrix; the rest of the row adds the first column per pixel.
            pixman_vector_t v{{pixman_int_to_fixed(left) + pixman_fixed_1 / 2, pixman_int_to_fixed(y) + pixman_fixed_1 / 2,
                               pixman_fixed_1}};
            pixman_transform_point_3d(&t, &v);
            // Taking off the smallest step gives a position exactly on a border to the pixel
            // before it: 3.0 is 196608, and 196607 falls in pixel 2.
            const int64_t sx = v.vector[0] - pixman_fixed_e, sy = v.vector[1] - pixman_fixed_e;
            int first = 0, last = right - left;
            keepSteps(sx, t.matrix[0][0], 0, maxX, first, last);
            keepSteps(sy, t.matrix[1][0], 0, maxY, first, last);
            if (first < last)
                overTurnedRow(reinterpret_cast<uint32_t*>(pixels + y * stride) + left, first, last, sx, sy,
                              t.matrix[0][0], t.matrix[1][0], src);
        }
    }
    cairo_surface_mark_dirty(target);
    return true;
}

IntRect copyPixels(const Bitmap& sprite, const Matrix& toTarget, SpritePosition p) {
    // The sprite's top-left pixel corner for a copy at (0, 0), in target pixels.
    const double left = toTarget.tx + toTarget.a * sprite.origin.x;
    const double top = toTarget.ty + toTarget.d * sprite.origin.y;
    auto whole = [](double v) { return static_cast<int>(std::clamp(std::round(v), -1e6, 1e6)); };
    // The size is the sprite's own, never scaled, and only the corner is rounded: 10.2 + 2 * 3 =
    // 16.2 lands on 16. The limit of a million keeps the later sums within int.
    return {whole(left + toTarget.a * p.x), whole(top + toTarget.d * p.y), sprite.width(), sprite.height()};
}

void blitSprites(cairo_t* cr, const Bitmap& sprite, const std::vector<SpritePosition>& positions,
                 const Matrix& toTarget, double alpha) {
    if (!sprite || positions.empty()) return;
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    Image dst = wrap(target);
    Image src = wrap(sprite.surface.get());
    clipLike(dst.get(), cr, width, height);
    Image mask;
    // At full alpha the mask stays null, which pixman takes as no mask. Otherwise only its alpha
    // matters: 0.5 becomes 0x8000.
    if (alpha < 1) {
        pixman_color_t grey{0, 0, 0, static_cast<uint16_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 0xFFFF))};
        mask.reset(pixman_image_create_solid_fill(&grey));
    }
    for (const SpritePosition& p : positions) {
        IntRect r = copyPixels(sprite, toTarget, p);
        // Copies wholly outside the target are skipped; those partly outside are cut by pixman.
        // Copies are drawn in list order, so later ones cover earlier ones.
        if (r.x >= width || r.y >= height || r.right() <= 0 || r.bottom() <= 0) continue;
        pixman_image_composite32(PIXMAN_OP_OVER, src.get(), mask.get(), dst.get(), 0, 0, 0, 0, r.x, r.y, r.width,
                                 r.height);
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace rt
