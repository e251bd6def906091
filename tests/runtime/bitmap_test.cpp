// Cached rasters: an opaque bitmap is its pixels seen without alpha, and those
// pixels live as long as the bitmap, whether they came from the heap or from a
// mapping of their own; a new bitmap is transparent, even in the memory of one
// dropped before it.
#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "runtime/render/bitmap.h"

namespace {

uint32_t pixelAt(const rt::Bitmap& b, int x, int y) {
    cairo_surface_flush(b.surface.get());
    const unsigned char* data = cairo_image_surface_get_data(b.surface.get());
    return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(b.surface.get()))[x];
}

TEST(BitmapTest, AnOpaqueBitmapKeepsItsPixelsWithoutAlphaAtEverySize) {
    struct Case {
        const char* what;
        double side;
    };
    const Case cases[] = {{"small, from the heap", 16}, {"large, in a mapping of its own", 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Bitmap painted = rt::Bitmap::blank({0, 0, c.side, c.side}, 1, 1);
        ASSERT_TRUE(painted);
        EXPECT_EQ(pixelAt(painted, 3, 3), 0u) << "a new bitmap is transparent";
        {
            rt::Context cr = painted.context();
            cairo_set_source_rgb(cr.get(), 1, 0, 0);
            cairo_paint(cr.get());
            cairo_set_source_rgb(cr.get(), 0, 0, 1);
            cairo_rectangle(cr.get(), 0, 0, 2, 2);
            cairo_fill(cr.get());
        }
        painted.markOpaqueIfSo();  // from here only the view without alpha holds the surface painted into
        ASSERT_TRUE(painted.opaque);
        EXPECT_EQ(cairo_image_surface_get_format(painted.surface.get()), CAIRO_FORMAT_RGB24);
        EXPECT_EQ(pixelAt(painted, 0, 0) & 0xFFFFFF, 0x0000FFu);
        EXPECT_EQ(pixelAt(painted, painted.width() - 1, painted.height() - 1) & 0xFFFFFF, 0xFF0000u);
    }
}

TEST(BitmapTest, ANewBitmapInTheMemoryOfADroppedOneIsTransparent) {
    for (double side : {600.0, 590.0}) {  // the same size, and a little smaller
        SCOPED_TRACE(side);
        {
            rt::Bitmap dropped = rt::Bitmap::blank({0, 0, 600, 600}, 1, 1);
            rt::Context cr = dropped.context();
            cairo_set_source_rgb(cr.get(), 1, 0, 0);
            cairo_paint(cr.get());
        }
        rt::Bitmap fresh = rt::Bitmap::blank({0, 0, side, side}, 1, 1);
        cairo_surface_flush(fresh.surface.get());
        const unsigned char* data = cairo_image_surface_get_data(fresh.surface.get());
        size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(fresh.surface.get())) * fresh.height();
        EXPECT_EQ(std::count(data, data + bytes, 0), static_cast<std::ptrdiff_t>(bytes));
    }
}

}  // namespace
