#include "runtime/render/sprite_blit.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace rt {

namespace {

struct ImageDeleter {
    void operator()(pixman_image_t* i) const { pixman_image_unref(i); }
};
using Image = std::unique_ptr<pixman_image_t, ImageDeleter>;

// Cairo image surfaces and pixman images share their pixel layouts.
pixman_format_code_t pixmanFormat(cairo_format_t format) {
    switch (format) {
        case CAIRO_FORMAT_RGB24: return PIXMAN_x8r8g8b8;
        case CAIRO_FORMAT_A8: return PIXMAN_a8;
        default: return PIXMAN_a8r8g8b8;
    }
}

Image wrap(cairo_surface_t* s) {
    return Image(pixman_image_create_bits(
        pixmanFormat(cairo_image_surface_get_format(s)), cairo_image_surface_get_width(s),
        cairo_image_surface_get_height(s), reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)),
        cairo_image_surface_get_stride(s)));
}

// Restricts `target` to the bounding box of the context's clip, in target pixels.
void clipLike(pixman_image_t* target, cairo_t* cr, int width, int height) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    int left = std::max(0, static_cast<int>(std::floor(x1))), top = std::max(0, static_cast<int>(std::floor(y1)));
    int right = std::min(width, static_cast<int>(std::ceil(x2)));
    int bottom = std::min(height, static_cast<int>(std::ceil(y2)));
    if (left == 0 && top == 0 && right == width && bottom == height) return;
    pixman_region32_t region;
    pixman_region32_init_rect(&region, left, top, static_cast<unsigned>(std::max(0, right - left)),
                              static_cast<unsigned>(std::max(0, bottom - top)));
    pixman_image_set_clip_region32(target, &region);
    pixman_region32_fini(&region);
}

}  // namespace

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
    if (alpha < 1) {
        pixman_color_t grey{0, 0, 0, static_cast<uint16_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 0xFFFF))};
        mask.reset(pixman_image_create_solid_fill(&grey));
    }
    const int w = sprite.width(), h = sprite.height();
    // The sprite's top-left pixel corner for a copy at (0, 0), in target pixels.
    const double left = toTarget.tx + toTarget.a * sprite.origin.x;
    const double top = toTarget.ty + toTarget.d * sprite.origin.y;
    for (const SpritePosition& p : positions) {
        int x = static_cast<int>(std::lround(left + toTarget.a * p.x));
        int y = static_cast<int>(std::lround(top + toTarget.d * p.y));
        if (x >= width || y >= height || x + w <= 0 || y + h <= 0) continue;
        pixman_image_composite32(PIXMAN_OP_OVER, src.get(), mask.get(), dst.get(), 0, 0, 0, 0, x, y, w, h);
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace rt
