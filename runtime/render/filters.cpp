/*
 * Blurs bitmaps and adds glows by working directly on their pixels, with a sliding box average run
 * several times along rows and columns. applyFilter picks the filter: a blur goes over all four
 * channels in place, while a glow blurs a separate copy of the alpha and then blends its colour
 * over or under the content. The bitmap keeps its size, so the caller pads it beforehand by
 * filterReach, computed at the same pixels per unit.
 */
#include "runtime/render/filters.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

int passesOf(int quality) { return std::clamp(quality, 1, 15); }

// One box pass over `n` samples spaced `step` bytes apart. A box of radius r = size / 2 takes the
// samples within floor(r) fully and the next ones by the fraction left; samples past the ends are
// `outside`.
void blurLine(uint8_t* line, int n, int step, double size, uint8_t outside, std::vector<int>& padded) {
    double r = size / 2;
    int whole = static_cast<int>(r);
    int edgeWeight = static_cast<int>(std::lround((r - whole) * 256));
    // One sample more than the full ones on each side, for the weighted edges. The line is copied
    // because results overwrite it while later windows still need the old values.
    int reach = whole + 1;
    padded.assign(static_cast<size_t>(n + 2 * reach), outside);
    for (int i = 0; i < n; ++i) padded[static_cast<size_t>(reach + i)] = line[i * step];

    const int* p = padded.data() + reach;  // p[-reach .. n - 1 + reach] are valid
    // Weights are in 256ths. Size 5 gives r = 2.5: five full samples and two at 128, so norm =
    // 1280 + 256 = 1536.
    const int norm = (2 * whole + 1) * 256 + 2 * edgeWeight;
    int sum = 0;
    for (int k = -whole; k <= whole; ++k) sum += p[k];
    for (int i = 0; i < n; ++i) {
        int edges = p[i - whole - 1] + p[i + whole + 1];
        line[i * step] = static_cast<uint8_t>((sum * 256 + edgeWeight * edges + norm / 2) / norm);
        // Slides the window by one: the sample entering on the right is added, the one leaving on
        // the left dropped, so the cost per pixel does not grow with the box.
        sum += p[i + whole + 1] - p[i - whole];
    }
}

struct Pixels {
    uint8_t* data;
    int width, height, stride;
};

Pixels pixelsOf(Bitmap& b) {
    // Cairo must finish pending drawing before its memory is touched; whoever writes there calls
    // cairo_surface_mark_dirty afterwards.
    cairo_surface_flush(b.surface.get());
    return {cairo_image_surface_get_data(b.surface.get()), b.width(), b.height(),
            cairo_image_surface_get_stride(b.surface.get())};
}

uint8_t mul255(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Premultiplied ARGB32 in native order: byte 3 of each little-endian word is alpha.
constexpr int kAlpha = 3;

void applyGlow(Bitmap& b, const GlowFilter& g, double ppuX, double ppuY) {
    Pixels px = pixelsOf(b);
    std::vector<uint8_t> glow(static_cast<size_t>(px.width) * px.height);
    for (int y = 0; y < px.height; ++y) {
        const uint8_t* row = px.data + y * px.stride;
        for (int x = 0; x < px.width; ++x) {
            uint8_t a = row[x * 4 + kAlpha];
            glow[static_cast<size_t>(y * px.width + x)] = g.inner ? 255 - a : a;
        }
    }
    // An inner glow blurs the inverted alpha; beyond the bitmap all is transparent, so its inverse is full.
    boxBlur(glow.data(), px.width, px.height, px.width, 1, g.blurX * ppuX, g.blurY * ppuY, passesOf(g.quality),
            g.inner ? 255 : 0);

    const double alpha = std::clamp(g.alpha, 0.0, 1.0);
    const double strength = std::max(0.0, g.strength);
    const int colour[3] = {static_cast<int>(g.color & 0xFF), static_cast<int>((g.color >> 8) & 0xFF),
                           static_cast<int>((g.color >> 16) & 0xFF)};  // blue, green, red: byte order
    for (int y = 0; y < px.height; ++y) {
        uint8_t* row = px.data + y * px.stride;
        for (int x = 0; x < px.width; ++x) {
            uint8_t* p = row + x * 4;
            // Strength acts before the cap and alpha after it: a blurred 200 at strength 2 is
            // capped to 255, and alpha 0.5 makes it 128. Strength thus hardens the edge, while
            // alpha limits the glow.
            double spread = std::min(255.0, glow[static_cast<size_t>(y * px.width + x)] * strength);
            int level = static_cast<int>(spread * alpha + 0.5);
            if (level == 0) continue;
            int a = p[kAlpha];
            if (g.inner) {
                // The glow over the content, inside its shape only.
                int inside = mul255(level, a);
                // Alpha stays as it is, so the shape does not change; the colour is scaled by
                // `inside` because pixels are premultiplied.
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint8_t>(mul255(colour[c], inside) + mul255(p[c], 255 - level));
            } else {
                // The glow under the content.
                int under = 255 - a;
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint8_t>(p[c] + mul255(mul255(colour[c], level), under));
                // With a = 155 and level = 100, under is 100 and alpha becomes 155 + 39 = 194.
                // Opaque content has under = 0 and stays unchanged.
                p[kAlpha] = static_cast<uint8_t>(a + mul255(level, under));
            }
        }
    }
    cairo_surface_mark_dirty(b.surface.get());
}

void applyBlur(Bitmap& b, const BlurFilter& f, double ppuX, double ppuY) {
    Pixels px = pixelsOf(b);
    boxBlur(px.data, px.width, px.height, px.stride, 4, f.blurX * ppuX, f.blurY * ppuY, passesOf(f.quality), 0);
    cairo_surface_mark_dirty(b.surface.get());
}

}  // namespace

int blurReach(double size, int passes) {
    if (size <= 0) return 0;
    // Matches the reach of blurLine, once per pass: size 5 in 3 passes spreads 3 * (2 + 1) = 9
    // pixels.
    return passesOf(passes) * (static_cast<int>(size / 2) + 1);
}

void boxBlur(uint8_t* data, int width, int height, int stride, int channels, double sizeX, double sizeY,
             int passes, uint8_t outside) {
    std::vector<int> scratch;
    // Each pass blurs rows, then columns of that result; repeated boxes approach a Gaussian.
    // `passes` is not clamped here, so callers go through passesOf.
    for (int pass = 0; pass < passes; ++pass) {
        if (sizeX > 0.01 && width > 1)
            for (int y = 0; y < height; ++y)
                for (int c = 0; c < channels; ++c) blurLine(data + y * stride + c, width, channels, sizeX, outside, scratch);
        if (sizeY > 0.01 && height > 1)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < channels; ++c) blurLine(data + x * channels + c, height, stride, sizeY, outside, scratch);
    }
}

FilterReach filterReach(const std::vector<Filter>& filters, double pixelsPerUnitX, double pixelsPerUnitY) {
    FilterReach reach;
    for (const Filter& f : filters) {
        std::visit(
            [&](const auto& filter) {
                if constexpr (std::is_same_v<std::decay_t<decltype(filter)>, GlowFilter>) {
                    if (filter.inner) return;  // stays inside the shape
                }
                // Reaches add up, since each filter spreads what the one before it has already
                // spread.
                reach.x += blurReach(filter.blurX * pixelsPerUnitX, filter.quality);
                reach.y += blurReach(filter.blurY * pixelsPerUnitY, filter.quality);
            },
            f);
    }
    return reach;
}

void applyFilter(Bitmap& bitmap, const Filter& filter, double pixelsPerUnitX, double pixelsPerUnitY) {
    if (!bitmap) return;
    if (const auto* glow = std::get_if<GlowFilter>(&filter))
        applyGlow(bitmap, *glow, pixelsPerUnitX, pixelsPerUnitY);
    else
        applyBlur(bitmap, std::get<BlurFilter>(filter), pixelsPerUnitX, pixelsPerUnitY);
}

}  // namespace rt
