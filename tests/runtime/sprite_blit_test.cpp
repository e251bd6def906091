// The turned bitmap drawn past Cairo must look as Cairo draws it with nearest
// sampling: the same pixels (Cairo adjusts its fixed-point transform slightly,
// so a few edge pixels may sample their neighbour), and nothing outside the clip.
// A bitmap moved by whole pixels must give exactly Cairo's pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "runtime/render/draw_list.h"
#include "runtime/render/sprite_blit.h"

namespace {

using rt::Bitmap;
using rt::Matrix;

/// A circle with a translucent bar across it, premultiplied as the renderer's bitmaps are.
Bitmap sampleBitmap(cairo_format_t format) {
    // The blank bitmap supplies the size and scale fields; for RGB24 only its surface is swapped,
    // so both branches must keep the same 90 by 70 pixels.
    Bitmap b = Bitmap::blank({0, 0, 90, 70}, 1, 1);
    if (format == CAIRO_FORMAT_RGB24) b.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 90, 70));
    rt::Context cr(cairo_create(b.surface.get()));
    // RGB24 stores no alpha, so this case gets a coloured ground that covers every pixel. The
    // ARGB32 bitmap stays transparent outside the circle and the bar.
    if (format == CAIRO_FORMAT_RGB24) {
        cairo_set_source_rgb(cr.get(), 0.1, 0.2, 0.9);
        cairo_paint(cr.get());
    }
    cairo_arc(cr.get(), 45, 35, 33, 0, 2 * M_PI);
    cairo_set_source_rgb(cr.get(), 1, 0.5, 0.2);
    cairo_fill(cr.get());
    // The bar spans x 5 to 85 while the circle spans 12 to 78, so its translucent colour lies over
    // opaque pixels in the middle and over the ground at both ends.
    cairo_rectangle(cr.get(), 5, 30, 80, 9);
    cairo_set_source_rgba(cr.get(), 0, 0.6, 0.3, 0.5);
    cairo_fill(cr.get());
    cairo_surface_flush(b.surface.get());
    // The flag is set by hand because the surface may have been replaced above; it must agree with
    // the format, as no pixel of an RGB24 surface can show what lies beneath.
    b.opaque = format == CAIRO_FORMAT_RGB24;
    return b;
}

/// A target with a translucent gradient, so that blending over it shows.
rt::Surface targetSurface(cairo_format_t format) {
    // The same calls give the same pixels each time, so the tests can make separate targets and
    // treat them as equal before drawing. Alpha runs from 0.4 at the top-left corner to 1 at the
    // bottom-right.
    rt::Surface s(cairo_image_surface_create(format, 320, 240));
    rt::Context cr(cairo_create(s.get()));
    cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 320, 240);
    cairo_pattern_add_color_stop_rgba(ramp, 0, 0.9, 0.9, 0.2, 0.4);
    cairo_pattern_add_color_stop_rgba(ramp, 1, 0.1, 0.3, 0.8, 1);
    cairo_set_source(cr.get(), ramp);
    cairo_paint(cr.get());
    // The context holds its own reference to the pattern, so this gives up only the one from its
    // creation.
    cairo_pattern_destroy(ramp);
    return s;
}

// Degrees to a matrix in Cairo's order, where x' = a*x + c*y + tx and y' = b*x + d*y + ty. For
// turn(90, 1, 200, 40) that sends (x, y) to (200 - y, 40 + x), so the 90 by 70 bitmap covers x 130
// to 200 and y 40 to 130.
Matrix turn(double degrees, double scale, double x, double y) {
    const double r = degrees * M_PI / 180;
    return {scale * std::cos(r), scale * std::sin(r), -scale * std::sin(r), scale * std::cos(r), x, y};
}

// Gives the reference picture. The caller's clip and operator stay in force: a clip is fixed in
// target pixels when it is set, so replacing the matrix here does not move it. Save and restore
// keep the matrix and source from leaking out.
void drawWithCairo(cairo_t* cr, const Bitmap& b, const Matrix& m) {
    cairo_save(cr);
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, b.surface.get(), 0, 0);
    // The filter belongs to the pattern that the line above has just made, so it has to be set
    // after the source; otherwise Cairo would smooth the turned bitmap and the pixels could not be
    // compared.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Compares whole 32-bit words, so a difference in alpha alone counts, and a pixel counts once
// however many channels differ. Both surfaces must be 320 by 240 with four bytes a pixel; each row
// is found by its own surface's stride.
int pixelsDiffering(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    int n = 0;
    for (int y = 0; y < 240; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
        const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < 320; ++x) n += ra[x] != rb[x];
    }
    return n;
}

TEST(SpriteBlitTest, TurnedBitmapLooksAsCairoDrawsItAndStaysInsideTheClip) {
    struct Row {
        const char* name;
        Matrix toTarget;
        cairo_format_t source;
        std::function<void(cairo_t*)> clip;  // null: none
    };
    const auto box = [](cairo_t* cr) {
        cairo_rectangle(cr, 120, 60, 90, 70);
        cairo_clip(cr);
    };
    // Both rectangles go into one path before the clip, which makes their union the clip. Clipping
    // after each would intersect them, and as they do not overlap nothing would be left.
    const auto twoBoxes = [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 150, 120);
        cairo_rectangle(cr, 200, 100, 100, 100);
        cairo_clip(cr);
    };
    const std::vector<Row> rows = {
        {"a little turned", turn(7, 1, 120.3, 60.6), CAIRO_FORMAT_ARGB32, nullptr},
        {"turned and enlarged", turn(131, 1.7, 220.5, 150.2), CAIRO_FORMAT_ARGB32, nullptr},
        {"turned and shrunk, stored without alpha", turn(-40, 0.6, 100, 80.9), CAIRO_FORMAT_RGB24, nullptr},
        {"a quarter turn on whole pixels", turn(90, 1, 200, 40), CAIRO_FORMAT_ARGB32, nullptr},
        {"sheared and mirrored", {-1.1, 0.3, 0.4, 0.9, 200.7, 30.2}, CAIRO_FORMAT_ARGB32, nullptr},
        {"half off the target's edge", turn(33, 1.2, -30.2, 180.4), CAIRO_FORMAT_ARGB32, nullptr},
        {"bigger than the target", turn(15, 9, -200, -150), CAIRO_FORMAT_ARGB32, nullptr},
        {"clipped to a box", turn(20, 1.3, 140.1, 40.8), CAIRO_FORMAT_ARGB32, box},
        {"clipped to two boxes", turn(200, 1.5, 220.1, 160.8), CAIRO_FORMAT_ARGB32, twoBoxes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bitmap bitmap = sampleBitmap(row.source);
        rt::Surface expected = targetSurface(CAIRO_FORMAT_ARGB32), drawn = targetSurface(CAIRO_FORMAT_ARGB32),
                    untouched = targetSurface(CAIRO_FORMAT_ARGB32);
        rt::Context viaCairo(cairo_create(expected.get())), direct(cairo_create(drawn.get()));
        if (row.clip) {
            row.clip(viaCairo.get());
            row.clip(direct.get());
        }
        drawWithCairo(viaCairo.get(), bitmap, row.toTarget);
        // A false result means that nothing was drawn, so the test stops here instead of comparing
        // an empty target.
        ASSERT_TRUE(rt::blitTurnedNearest(direct.get(), bitmap, row.toTarget));

        // Counts what Cairo itself changed, so that a bitmap that misses the target or the clip
        // cannot pass by matching nothing with nothing. It also sets the tolerance: 2350 changed
        // pixels allow 23 to differ. A pixel drawn outside the clip counts among those, since
        // Cairo left it alone.
        const int changed = pixelsDiffering(expected.get(), untouched.get());
        EXPECT_GT(changed, 500) << "the bitmap shows";
        EXPECT_LE(pixelsDiffering(expected.get(), drawn.get()), changed / 100) << "at most an edge pixel here and there";
    }
}

// Copies, blitted at full alpha and through pixman faded, must give Cairo's pixels, the clip included.
TEST(SpriteBlitTest, SpriteCopiesLookAsCairoDrawsThem) {
    struct Row {
        const char* name;
        int side;
        cairo_format_t format;
        double alpha;
        bool clipped;
    };
    for (const Row& row : {Row{"small", 9, CAIRO_FORMAT_ARGB32, 1, false}, Row{"small, faded", 9, CAIRO_FORMAT_ARGB32, 0.45, false},
                           Row{"small, without alpha", 7, CAIRO_FORMAT_RGB24, 1, false},
                           Row{"small, clipped", 12, CAIRO_FORMAT_ARGB32, 0.8, true},
                           Row{"small, odd, clipped", 13, CAIRO_FORMAT_ARGB32, 1, true},
                           Row{"large, clipped", 40, CAIRO_FORMAT_ARGB32, 1, true},
                           Row{"large, faded", 40, CAIRO_FORMAT_ARGB32, 0.6, true}}) {
        SCOPED_TRACE(row.name);
        Bitmap sprite;
        sprite.surface.reset(cairo_image_surface_create(row.format, row.side, row.side));
        {
            rt::Context cr(cairo_create(sprite.surface.get()));
            // Under the circle alpha comes to 0.9 + 0.3 * 0.1 = 0.93, so an ARGB32 sprite has no
            // fully opaque pixel and each copy has to be blended even at full alpha.
            cairo_set_source_rgba(cr.get(), 0.2, 0.9, 0.4, 0.3);
            cairo_paint(cr.get());
            cairo_arc(cr.get(), row.side / 2.0, row.side / 2.0, row.side / 2.5, 0, 2 * M_PI);
            cairo_set_source_rgba(cr.get(), 1, 1, 1, 0.9);
            cairo_fill(cr.get());
        }
        // The fractions round to (100, 58). The third and fourth copies hang over the left edge
        // and the bottom-right corner of the target. At side 40 the second and last overlap, so
        // the order of drawing shows as well.
        const std::vector<rt::SpritePosition> positions = {{10, 10}, {100.4f, 57.6f}, {-3, 200}, {315, 235}, {130, 70}};
        rt::Surface expected = targetSurface(CAIRO_FORMAT_ARGB32), drawn = targetSurface(CAIRO_FORMAT_ARGB32);
        rt::Context viaCairo(cairo_create(expected.get())), direct(cairo_create(drawn.get()));
        for (cairo_t* cr : {viaCairo.get(), direct.get()}) {
            if (!row.clipped) continue;
            // The clip covers x 95 to 145 and y 50 to 80. At side 12 the copy at (130, 70) would
            // reach y 82 and is cut, the one at (100, 58) fits whole, and the other three fall
            // outside.
            cairo_rectangle(cr, 95, 50, 50, 30);
            cairo_clip(cr);
        }
        for (const rt::SpritePosition& p : positions) {
            // Rounding the offsets first keeps Cairo from resampling, so its result can be matched
            // exactly.
            cairo_set_source_surface(viaCairo.get(), sprite.surface.get(), std::lround(p.x), std::lround(p.y));
            cairo_paint_with_alpha(viaCairo.get(), row.alpha);
        }
        std::vector<rt::IntRect> copies;
        for (const rt::SpritePosition& p : positions) copies.push_back(rt::copyPixels(sprite, {}, p));
        rt::blitSprites(direct.get(), sprite, copies, row.alpha);
        EXPECT_EQ(pixelsDiffering(expected.get(), drawn.get()), 0);
    }
}

TEST(SpriteBlitTest, BitmapOnWholePixelsGivesCairosPixelsExactly) {
    struct Row {
        const char* name;
        Matrix toTarget;
        cairo_format_t source;
        bool clipped;
        cairo_operator_t op = CAIRO_OPERATOR_OVER;
        const Bitmap* given = nullptr;  // drawn instead of the sample
    };
    // Short opaque runs between translucent ones, to check how the spans are cut.
    Bitmap striped = sampleBitmap(CAIRO_FORMAT_ARGB32);
    {
        rt::Context cr(cairo_create(striped.surface.get()));
        // Bars start every 5 pixels, 3 or 9 wide, and are opaque where x divides by 15. So x = 0
        // gives 3 opaque pixels, x = 5 a faint bar of 9, and x = 15 an opaque bar of 9.
        for (int x = 0; x < 90; x += 5) {
            cairo_rectangle(cr.get(), x, 0, x % 10 == 0 ? 3 : 9, 12);
            cairo_set_source_rgba(cr.get(), 0.2, 0.9, 0.4, x % 15 == 0 ? 1 : 0.3);
            cairo_fill(cr.get());
        }
        cairo_surface_flush(striped.surface.get());
    }
    // Stored without alpha, with the byte alpha would take left clear: still opaque everywhere.
    Bitmap unusedByteClear = sampleBitmap(CAIRO_FORMAT_RGB24);
    {
        cairo_surface_t* s = unusedByteClear.surface.get();
        for (int y = 0; y < 70; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
            for (int x = 0; x < 90; ++x) row[x] &= 0xFFFFFF;
        }
        // The pixels were changed behind Cairo's back, so it must be told before it draws from the
        // surface again.
        cairo_surface_mark_dirty(s);
    }
    for (const Row& row : {Row{"inside the target", {1, 0, 0, 1, 40, 30}, CAIRO_FORMAT_ARGB32, false},
                           Row{"stored without alpha", {1, 0, 0, 1, 70, 90}, CAIRO_FORMAT_RGB24, false},
                           Row{"over the top-left corner", {1, 0, 0, 1, -31, -17}, CAIRO_FORMAT_ARGB32, false},
                           Row{"over the bottom-right corner", {1, 0, 0, 1, 280, 200}, CAIRO_FORMAT_ARGB32, false},
                           Row{"wholly off the target", {1, 0, 0, 1, 400, 10}, CAIRO_FORMAT_ARGB32, false},
                           Row{"clipped to two boxes", {1, 0, 0, 1, 120, 80}, CAIRO_FORMAT_ARGB32, true},
                           Row{"striped, clipped", {1, 0, 0, 1, 130, 70}, CAIRO_FORMAT_INVALID, true},
                           Row{"stored without alpha, put in place over the clip", {1, 0, 0, 1, 160, 90},
                               CAIRO_FORMAT_RGB24, true, CAIRO_OPERATOR_SOURCE},
                           Row{"stored without alpha, the alpha byte clear", {1, 0, 0, 1, 60, 50}, CAIRO_FORMAT_INVALID,
                               false, CAIRO_OPERATOR_OVER, &unusedByteClear}}) {
        SCOPED_TRACE(row.name);
        // A given bitmap comes first; CAIRO_FORMAT_INVALID is no real format here but picks the
        // striped one. The bitmap is made once for each row, so both passes below draw the same
        // one.
        const Bitmap bitmap = row.given                                ? rt::sharedBitmap(*row.given)
                              : row.source == CAIRO_FORMAT_INVALID ? rt::sharedBitmap(striped)
                                                                   : sampleBitmap(row.source);
        const auto clip = [&](cairo_t* cr) {
            if (!row.clipped) return;
            if (row.op == CAIRO_OPERATOR_SOURCE) {
                // The bitmap at (160, 90) covers x 160 to 250 and y 90 to 160, and this clip ends
                // at (230, 145), so every clipped pixel is replaced.
                cairo_rectangle(cr, 170, 100, 60, 45);  // inside the bitmap
            } else {
                cairo_rectangle(cr, 0, 0, 150, 100);
                cairo_rectangle(cr, 170, 100, 40, 50);
            }
            cairo_clip(cr);
        };
        rt::Surface expected = targetSurface(CAIRO_FORMAT_ARGB32);
        rt::Context viaCairo(cairo_create(expected.get()));
        clip(viaCairo.get());
        cairo_set_operator(viaCairo.get(), row.op);
        drawWithCairo(viaCairo.get(), bitmap, row.toTarget);
        // Twice: the second time from the spans kept with the bitmap.
        for (int pass = 0; pass < 2; ++pass) {
            // Each pass needs a new target, because blending the translucent parts twice would no
            // longer match a single drawing by Cairo.
            rt::Surface drawn = targetSurface(CAIRO_FORMAT_ARGB32);
            rt::Context cr(cairo_create(drawn.get()));
            clip(cr.get());
            cairo_set_operator(cr.get(), row.op);
            ASSERT_TRUE(rt::blitWholePixels(cr.get(), bitmap, row.toTarget));
            EXPECT_EQ(pixelsDiffering(expected.get(), drawn.get()), 0);
        }
    }
    // Anything but a whole-pixel move over is left to Cairo, untouched.
    rt::Surface target = targetSurface(CAIRO_FORMAT_ARGB32), untouched = targetSurface(CAIRO_FORMAT_ARGB32);
    rt::Context cr(cairo_create(target.get()));
    // One case each for a half-pixel offset, a scale other than 1 and a turn. They share one
    // target with the two refusals below, so the single comparison at the end covers them all.
    for (Matrix m : {Matrix{1, 0, 0, 1, 10.5, 10}, Matrix{1.5, 0, 0, 1, 10, 10}, turn(90, 1, 50, 50)})
        EXPECT_FALSE(rt::blitWholePixels(cr.get(), sampleBitmap(CAIRO_FORMAT_ARGB32), m));
    // Put in place, a bitmap with alpha, or one that leaves part of the clip, would clear what it does not cover.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    EXPECT_FALSE(rt::blitWholePixels(cr.get(), sampleBitmap(CAIRO_FORMAT_ARGB32), {1, 0, 0, 1, 10, 10}));
    // This bitmap is opaque but covers only x 10 to 100 and y 10 to 80 of an unclipped 320 by 240
    // target.
    EXPECT_FALSE(rt::blitWholePixels(cr.get(), sampleBitmap(CAIRO_FORMAT_RGB24), {1, 0, 0, 1, 10, 10}));
    EXPECT_EQ(pixelsDiffering(target.get(), untouched.get()), 0);
}

TEST(SpriteBlitTest, TransformsAndTargetsItDoesNotDrawAreLeftToCairo) {
    struct Row {
        const char* name;
        Matrix toTarget;
        cairo_format_t target;
        bool turnedClip;
    };
    // The flattened matrix has determinant 1*1 - 1*1 = 0, so no inverse leads from a target pixel
    // back to the bitmap. The last two rows use an ordinary turn, so only the target or the clip
    // can be the reason for refusal.
    for (const Row& row : {Row{"only scaled", {1.3, 0, 0, 0.8, 10, 10}, CAIRO_FORMAT_ARGB32, false},
                           Row{"mirrored", {-1, 0, 0, 1, 100, 10}, CAIRO_FORMAT_ARGB32, false},
                           Row{"flattened", {1, 1, 1, 1, 10, 10}, CAIRO_FORMAT_ARGB32, false},
                           Row{"shrunk to almost nothing", turn(30, 1e-6, 50, 50), CAIRO_FORMAT_ARGB32, false},
                           Row{"not a number", {NAN, 0.5, -0.5, 1, 10, 10}, CAIRO_FORMAT_ARGB32, false},
                           Row{"an alpha-only target", turn(30, 1, 50, 50), CAIRO_FORMAT_A8, false},
                           Row{"a turned clip", turn(30, 1, 50, 50), CAIRO_FORMAT_ARGB32, true}}) {
        SCOPED_TRACE(row.name);
        rt::Surface target = targetSurface(row.target), untouched = targetSurface(row.target);
        rt::Context cr(cairo_create(target.get()));
        if (row.turnedClip) {
            cairo_rotate(cr.get(), 0.3);
            cairo_rectangle(cr.get(), 20, 20, 100, 100);
            cairo_clip(cr.get());
            // The clip keeps its slanted edges, as it was fixed when set; only the matrix goes
            // back to identity.
            cairo_identity_matrix(cr.get());
        }
        EXPECT_FALSE(rt::blitTurnedNearest(cr.get(), sampleBitmap(CAIRO_FORMAT_ARGB32), row.toTarget));
        // An A8 target has one byte a pixel, and pixelsDiffering would read four, past the end of
        // its rows. Only the return value is checked there.
        if (row.target == CAIRO_FORMAT_ARGB32) {
            EXPECT_EQ(pixelsDiffering(target.get(), untouched.get()), 0);
        }
    }
}

}  // namespace
