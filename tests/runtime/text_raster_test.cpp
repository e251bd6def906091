// Text fields rasterised: a text that makes one run of glyphs is drawn straight
// from them, and must give exactly the pixels of a full layout at every scale;
// any other text is still laid out, wrapped to its box. Either way the bitmap
// holds only the part of the box the text inks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/render/content_raster.h"
#include "runtime/text_field.h"

namespace {

std::vector<uint8_t> bytesOf(const rt::Bitmap& b) {
    cairo_surface_flush(b.surface.get());
    const uint8_t* data = cairo_image_surface_get_data(b.surface.get());
    return {data, data + static_cast<size_t>(cairo_image_surface_get_stride(b.surface.get())) * b.height()};
}

/// The bitmap copied into its place in a transparent bitmap of its whole box.
std::vector<uint8_t> inItsBox(const rt::Bitmap& b, const rt::TextFormat& format, double kx, double ky) {
    rt::Bitmap box = rt::Bitmap::blank({0, 0, format.width, format.height}, kx, ky);
    if (b) {
        rt::Context cr(cairo_create(box.surface.get()));
        cairo_set_source_surface(cr.get(), b.surface.get(), std::round(b.origin.x * kx), std::round(b.origin.y * ky));
        cairo_paint(cr.get());
    }
    return bytesOf(box);
}

rt::Bitmap drawn(const rt::TextFormat& format, const std::string& text, double kx, double ky) {
    rt::TextField field(format);
    field.setText(text);
    return rt::rasteriseText(field, kx, ky, false);
}

/// Rows of the bitmap with any ink in them.
int inkedRows(const rt::Bitmap& b) {
    std::vector<uint8_t> bytes = bytesOf(b);
    int stride = cairo_image_surface_get_stride(b.surface.get()), rows = 0;
    for (int y = 0; y < b.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < b.width() && !ink; ++x) ink = bytes[static_cast<size_t>(y * stride + x * 4 + 3)] != 0;
        rows += ink;
    }
    return rows;
}

TEST(TextRaster, AOneRunTextGivesThePixelsOfItsFullLayoutAtEveryScale) {
    const rt::TextFormat formats[] = {
        {.width = 140, .height = 30, .size = 22, .color = 0xFFFFFF, .bold = true, .align = rt::TextAlign::Centre},
        {.width = 61, .height = 24, .size = 15.5, .align = rt::TextAlign::Centre},
        {.width = 200, .height = 40, .size = 18},
        {.width = 150, .height = 30, .size = 13, .bold = true, .align = rt::TextAlign::Right},
    };
    // Kerned pairs, a ligature, a combining accent, spaces at the ends, and glyphs from a fallback font.
    const char* texts[] = {"00:00", "12:34", "479", "AV To", "fi ffl", "e\u0301t\u00e9", " ok ", "\u65e5\u672c"};
    const double scales[][2] = {{1, 1}, {2, 2}, {1.5, 1.5}, {0.75, 0.75}, {2, 1}};
    for (const rt::TextFormat& format : formats)
        for (const char* text : texts)
            for (const auto& k : scales) {
                SCOPED_TRACE(std::string(text) + " in a box " + std::to_string(format.width) + " wide at " +
                             std::to_string(k[0]) + "x" + std::to_string(k[1]));
                rt::Bitmap run = drawn(format, text, k[0], k[1]);
                // A final line break draws nothing, but only a layout can set it.
                rt::Bitmap laidOut = drawn(format, std::string(text) + "\n", k[0], k[1]);
                ASSERT_GT(inkedRows(run), 0);
                EXPECT_LT(run.width(), rt::bitmapSide(format.width, k[0])) << "the bitmap holds the ink alone";
                EXPECT_TRUE(inItsBox(run, format, k[0], k[1]) == inItsBox(laidOut, format, k[0], k[1]));
            }
}

TEST(TextRaster, TextsThatAreNotOneRunInTheirBoxAreStillLaidOut) {
    const rt::TextFormat box{.width = 60, .height = 60, .size = 16};
    int oneLine = inkedRows(drawn(box, "ok", 1, 1));
    struct Case {
        const char* what;
        const char* text;
    };
    const Case twoLines[] = {{"too wide for its box", "success story"}, {"a line break inside", "ok\nok"}};
    for (const Case& c : twoLines) {
        SCOPED_TRACE(c.what);
        EXPECT_GT(inkedRows(drawn(box, c.text, 1, 1)), oneLine + 4);
    }
    // Right to left, a short text sits at the right of a box aligned to the left, as its layout puts it.
    const rt::TextFormat left{.width = 200, .height = 30, .size = 16};
    rt::Bitmap hebrew = drawn(left, "\u05e9\u05dc\u05d5\u05dd", 1, 1);
    std::vector<uint8_t> bytes = inItsBox(hebrew, left, 1, 1);
    int leftmost = 200;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x)
            if (bytes[static_cast<size_t>(y * 200 + x) * 4 + 3] != 0) leftmost = std::min(leftmost, x);
    EXPECT_GT(leftmost, 100);
}

}  // namespace
