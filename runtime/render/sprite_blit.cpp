#include "runtime/render/sprite_blit.h"

#include <pixman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Where the compiler can build functions for AVX2 and check for it as the program runs, turning bitmaps are
// sampled eight pixels at a time by its gather.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define OE_GATHER 1
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

struct PixelRect {
    int left, top, right, bottom;
};

// The bounding box of the context's clip in target pixels, within the target's `width` x `height`.
PixelRect clipBox(cairo_t* cr, int width, int height) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {std::max(0, static_cast<int>(std::floor(x1))), std::max(0, static_cast<int>(std::floor(y1))),
            std::min(width, static_cast<int>(std::ceil(x2))), std::min(height, static_cast<int>(std::ceil(y2)))};
}

// Restricts `target` to the bounding box of the context's clip, in target pixels.
void clipLike(pixman_image_t* target, cairo_t* cr, int width, int height) {
    const PixelRect box = clipBox(cr, width, height);
    if (box.left == 0 && box.top == 0 && box.right == width && box.bottom == height) return;
    pixman_region32_t region;
    pixman_region32_init_rect(&region, box.left, box.top, static_cast<unsigned>(std::max(0, box.right - box.left)),
                              static_cast<unsigned>(std::max(0, box.bottom - box.top)));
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

uint32_t over(uint32_t source, uint32_t target) {
    return addChannelsSaturated(source, multiplyChannels(target, 255 - (source >> 24)));
}

#if defined(__SSE2__)
// over() on the pixels of `s` and `d` widened to 16 bits a channel: each channel of the target times 255 less
// the source's alpha, divided by 255 rounded as pixman does, plus the source.
inline __m128i overWide(__m128i s, __m128i d) {
    const __m128i full = _mm_set1_epi16(0xFF), half = _mm_set1_epi16(0x80);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, _mm_xor_si128(alpha, full)), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// over() on four pixels at once.
inline __m128i overFour(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = overWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = overWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_adds_epu8(s, _mm_packus_epi16(low, high));
}

// over() on the two pixels in the low half.
inline __m128i overTwo(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_adds_epu8(s, _mm_packus_epi16(overWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)), zero));
}
#endif

// over() for the run `source`..`source + count` onto `target`: four pixels a step where SSE2 is there, and
// the last two and one the same way, as short runs (a flake's row, a circle's edge) are mostly such ends.
inline void overRun(const uint32_t* source, uint32_t* target, int count) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), overFour(s, d));
    }
    if (x + 2 <= count) {
        const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + x));
        const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target + x));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target + x), overTwo(s, d));
        x += 2;
    }
    if (x < count) {
        const __m128i s = _mm_cvtsi32_si128(static_cast<int>(source[x]));
        const __m128i d = _mm_cvtsi32_si128(static_cast<int>(target[x]));
        target[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(overTwo(s, d)));
    }
#else
    for (; x < count; ++x) target[x] = over(source[x], target[x]);
#endif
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
    bool halves;      // narrower and lower than 32768 pixels: offsets come from 16-bit halves (overTurnedRow())
    bool gather;      // that, and the processor has AVX2
};

#if defined(OE_GATHER)
// overWide() on sixteen channels.
__attribute__((target("avx2"))) inline __m256i overWideEight(__m256i s, __m256i d) {
    const __m256i full = _mm256_set1_epi16(0xFF), half = _mm256_set1_epi16(0x80);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(d, _mm256_xor_si256(alpha, full)), half);
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// over() on eight pixels, as overFour() on four: AVX2 unpacks and packs within each half alike.
__attribute__((target("avx2"))) inline __m256i overEight(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = overWideEight(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i high = overWideEight(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    return _mm256_adds_epu8(s, _mm256_packus_epi16(low, high));
}

// Eight samples `p` onto `out`: stored when all are opaque, left out when all are transparent, blended otherwise.
__attribute__((target("avx2"))) inline void compositeEight(uint32_t* out, __m256i p) {
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i alpha = _mm256_and_si256(p, alphaMask);
    auto* to = reinterpret_cast<__m256i*>(out);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1)
        _mm256_storeu_si256(to, p);
    else if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256())) != -1)
        _mm256_storeu_si256(to, overEight(p, _mm256_loadu_si256(to)));
}

// The steps of overTurnedRow() from `i` (where the positions are `sx`, `sy`) to `last` with AVX2, eight pixels
// at a time, with offsets made as overTurnedRow() makes them; returns `last`.
__attribute__((target("avx2"))) int overTurnedEight(uint32_t* row, int i, int last, int64_t sx, int64_t sy,
                                                    int64_t ux, int64_t uy, const NearestSource& src) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    auto low32 = [](int64_t v) { return static_cast<int>(static_cast<uint32_t>(v)); };
    __m256i vx = _mm256_add_epi32(_mm256_set1_epi32(low32(sx)),
                                  _mm256_mullo_epi32(lanes, _mm256_set1_epi32(low32(ux))));
    __m256i vy = _mm256_add_epi32(_mm256_set1_epi32(low32(sy)),
                                  _mm256_mullo_epi32(lanes, _mm256_set1_epi32(low32(uy))));
    const __m256i stepX = _mm256_set1_epi32(low32(8 * ux)), stepY = _mm256_set1_epi32(low32(8 * uy));
    const __m256i wholeY = _mm256_set1_epi32(static_cast<int>(0xFFFF0000u));
    const __m256i rowWords = _mm256_set1_epi32(src.stride / 4 << 16 | 1);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(src.opaque));
    const auto* pixels = reinterpret_cast<const int*>(src.data);
    // The offsets of the next eight positions' pixels, y * (stride / 4) + x, from their whole parts.
#define OE_NEXT_OFFSETS(at)                                                                                    \
    const __m256i at = _mm256_madd_epi16(_mm256_or_si256(_mm256_and_si256(vy, wholeY), _mm256_srli_epi32(vx, 16)), \
                                         rowWords);                                                            \
    vx = _mm256_add_epi32(vx, stepX);                                                                          \
    vy = _mm256_add_epi32(vy, stepY)
    // Half the pixels are fetched by the gather, half by plain loads, which the processor runs beside it: their
    // offsets are stored before the gather starts.
    for (; i + 16 <= last; i += 16) {
        OE_NEXT_OFFSETS(gathered);
        OE_NEXT_OFFSETS(loaded);
        alignas(32) int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), loaded);
        const __m256i first = _mm256_or_si256(_mm256_i32gather_epi32(pixels, gathered, 4), opaque);
        const __m256i second = _mm256_or_si256(
            _mm256_setr_epi32(pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]], pixels[at[4]], pixels[at[5]],
                              pixels[at[6]], pixels[at[7]]),
            opaque);
        compositeEight(row + i, first);
        compositeEight(row + i + 8, second);
    }
    for (; i + 8 <= last; i += 8) {
        OE_NEXT_OFFSETS(at);
        compositeEight(row + i, _mm256_or_si256(_mm256_i32gather_epi32(pixels, at, 4), opaque));
    }
#undef OE_NEXT_OFFSETS
    if (i < last) {
        // The last few: only the lanes before `last` are read from the bitmap and written.
        const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(last - i), lanes);
        const __m256i at = _mm256_madd_epi16(_mm256_or_si256(_mm256_and_si256(vy, wholeY), _mm256_srli_epi32(vx, 16)),
                                             rowWords);
        const __m256i gathered = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), pixels, at, inside, 4);
        const __m256i p = _mm256_and_si256(_mm256_or_si256(gathered, opaque), inside);
        int* out = reinterpret_cast<int*>(row + i);
        _mm256_maskstore_epi32(out, inside, overEight(p, _mm256_maskload_epi32(out, inside)));
        i = last;
    }
    return i;
}
#endif

void overTurnedRow(uint32_t* row, int first, int last, int64_t sx, int64_t sy, int64_t ux, int64_t uy,
                   const NearestSource& src) {
    sx += first * ux;
    sy += first * uy;
    int i = first;
#if defined(OE_GATHER)
    if (src.gather && last - first >= 8) {
        i = overTurnedEight(row, i, last, sx, sy, ux, uy, src);
        sx += (i - first) * ux;
        sy += (i - first) * uy;
        first = i;
    }
#endif
#if defined(__SSE2__)
    // Four pixels a step. Every position from first to last lies inside the bitmap, so its whole parts fit 16
    // bits for a bitmap narrower and lower than 32768 pixels, and the offset of the pixel, y * (stride / 4) + x,
    // is one multiply-add of the halves. Positions step in 32 bits, wrapping as they may in between.
    const int words = src.stride / 4;
    if (last - first >= 4 && src.halves) {
        auto low32 = [](int64_t v) { return static_cast<int>(static_cast<uint32_t>(v)); };
        auto lanes = [&](int64_t start, int64_t step) {
            return _mm_setr_epi32(low32(start), low32(start + step), low32(start + 2 * step), low32(start + 3 * step));
        };
        __m128i vx = lanes(sx, ux), vy = lanes(sy, uy);
        const __m128i stepX = _mm_set1_epi32(low32(4 * ux)), stepY = _mm_set1_epi32(low32(4 * uy));
        const __m128i wholeY = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
        const __m128i rowWords = _mm_set1_epi32(words << 16 | 1);
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(src.opaque));
        const auto* pixels = reinterpret_cast<const int32_t*>(src.data);
        alignas(16) int32_t at[4];
        for (; i + 4 <= last; i += 4) {
            _mm_store_si128(reinterpret_cast<__m128i*>(at),
                            _mm_madd_epi16(_mm_or_si128(_mm_and_si128(vy, wholeY), _mm_srli_epi32(vx, 16)), rowWords));
            vx = _mm_add_epi32(vx, stepX);
            vy = _mm_add_epi32(vy, stepY);
            const __m128i p =
                _mm_or_si128(_mm_setr_epi32(pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]]), opaque);
            const __m128i alpha = _mm_and_si128(p, alphaMask);
            auto* out = reinterpret_cast<__m128i*>(row + i);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF)
                _mm_storeu_si128(out, p);
            else if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) != 0xFFFF)
                _mm_storeu_si128(out, overFour(p, _mm_loadu_si128(out)));
        }
        sx += (i - first) * ux;
        sy += (i - first) * uy;
    }
#endif
    for (; i < last; ++i, sx += ux, sy += uy) {
        const uint32_t p = reinterpret_cast<const uint32_t*>(src.data + (sy >> 16) * src.stride)[sx >> 16] | src.opaque;
        const uint32_t a = p >> 24;
        if (a == 0) continue;
        row[i] = a == 255 ? p : over(p, row[i]);
    }
}

// A row's pixels that are not fully transparent: runs to copy and runs to blend.
struct Span {
    int x, width;
    bool opaque;
};

// Opaque runs shorter than this are blended with their neighbours rather than copied on their own.
constexpr int kShortestCopy = 8;

// The spans of every row of an ARGB32 bitmap; spans[rowStart[y]] to spans[rowStart[y + 1]] are row y's.
struct RowSpans {
    std::vector<size_t> rowStart;
    std::vector<Span> spans;

    explicit RowSpans(cairo_surface_t* s) {
        const int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const uint8_t* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < height; ++y) {
            rowStart.push_back(spans.size());
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < width;) {
                const uint32_t a = row[x] >> 24;
                int end = x + 1;
                while (end < width && (row[end] >> 24 == 0) == (a == 0) && (row[end] >> 24 == 255) == (a == 255)) ++end;
                if (a != 0) add({x, end - x, a == 255 && end - x >= kShortestCopy});
                x = end;
            }
        }
        rowStart.push_back(spans.size());
    }
    // Neighbouring blended runs join, so that a row's edge is one span.
    void add(Span span) {
        if (!span.opaque && !spans.empty() && spans.size() > rowStart.back() && !spans.back().opaque &&
            spans.back().x + spans.back().width == span.x) {
            spans.back().width += span.width;
            return;
        }
        spans.push_back(span);
    }
};

cairo_user_data_key_t rowSpansKey;

const RowSpans& rowSpansOf(cairo_surface_t* s) {
    if (void* kept = cairo_surface_get_user_data(s, &rowSpansKey)) return *static_cast<const RowSpans*>(kept);
    auto* spans = new RowSpans(s);
    cairo_surface_set_user_data(s, &rowSpansKey, spans, [](void* p) { delete static_cast<RowSpans*>(p); });
    return *spans;
}

cairo_user_data_key_t alphaSetKey;

// Whether every pixel of a bitmap stored without alpha holds 0xFF in the byte alpha would take (as drawing
// into one mostly leaves it), found once and kept with its surface.
bool alphaSet(cairo_surface_t* s) {
    static const bool yes = true, no = false;
    if (void* kept = cairo_surface_get_user_data(s, &alphaSetKey)) return *static_cast<const bool*>(kept);
    const int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    uint32_t all = 0xFF000000u;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) all &= row[x];
    }
    const bool set = (all & 0xFF000000u) == 0xFF000000u;
    cairo_surface_set_user_data(s, &alphaSetKey, const_cast<bool*>(set ? &yes : &no), nullptr);
    return set;
}

// A whole-pixel coordinate held to [0, size].
int pixelAt(double v, int size) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(size))); }

}  // namespace

bool blitTurnedNearest(cairo_t* cr, const Bitmap& bitmap, const Matrix& toTarget) {
    constexpr double kTurned = 1e-6;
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
    const int sourceStride = cairo_image_surface_get_stride(bitmap.surface.get());
    const bool halves = bitmap.width() < 32768 && bitmap.height() < 32768 && sourceStride / 4 < 32768;
#if defined(OE_GATHER)
    static const bool avx2 = __builtin_cpu_supports("avx2");
#else
    constexpr bool avx2 = false;
#endif
    const NearestSource src{cairo_image_surface_get_data(bitmap.surface.get()), bitmap.width(), bitmap.height(),
                            sourceStride, sourceFormat == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0u, halves,
                            halves && avx2};
    const Rect covered = toTarget.applyToRect({0, 0, static_cast<double>(src.width), static_cast<double>(src.height)});
    const int64_t maxX = (static_cast<int64_t>(src.width) << 16) - 1, maxY = (static_cast<int64_t>(src.height) << 16) - 1;

    cairo_surface_flush(target);
    uint8_t* pixels = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    // A pixel more on every side than the bitmap covers, for fixed-point rounding; the steps of each row are
    // then narrowed exactly to those that sample inside the bitmap.
    for (const PixelRect& clip : clips) {
        const int left = std::max({0, clip.left, pixelAt(std::floor(covered.x) - 1, width)});
        const int right = std::min({width, clip.right, pixelAt(std::ceil(covered.right()) + 1, width)});
        const int top = std::max({0, clip.top, pixelAt(std::floor(covered.y) - 1, height)});
        const int bottom = std::min({height, clip.bottom, pixelAt(std::ceil(covered.bottom()) + 1, height)});
        if (top >= bottom || left >= right) continue;
        // The first row's start as pixman maps it; each row further down starts exactly one column of the
        // matrix further on, as pixman's rounding of the fractional parts does not depend on the row.
        pixman_vector_t v{{pixman_int_to_fixed(left) + pixman_fixed_1 / 2,
                           pixman_int_to_fixed(top) + pixman_fixed_1 / 2, pixman_fixed_1}};
        pixman_transform_point_3d(&t, &v);
        int64_t rowX = v.vector[0] - pixman_fixed_e, rowY = v.vector[1] - pixman_fixed_e;
        for (int y = top; y < bottom; ++y, rowX += t.matrix[0][1], rowY += t.matrix[1][1]) {
            const int64_t sx = rowX, sy = rowY;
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

namespace {

// A bitmap's pixels as blitWholePixels() composites them.
struct WholePixelSource {
    const uint8_t* data;
    int width, height, stride;
    bool opaque;            // stored without alpha: every pixel opaque
    bool alphaSet;          // opaque, and every pixel holds 0xFF where alpha would be: rows copy as they are
    const RowSpans* spans;  // null when opaque or narrow: every row is blended whole
};

// Bitmaps at most this wide (a flake) blend their rows whole: finding spans in them costs more than it saves.
constexpr int kNarrowestSpans = 32;

// Copies a row of a bitmap stored without alpha, making every pixel opaque.
void copyOpaqueRun(const uint32_t* source, uint32_t* target, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= count; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x),
                         _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)), alpha));
#endif
    for (; x < count; ++x) target[x] = source[x] | 0xFF000000u;
}

// An ARGB32 target's pixels.
struct PixelTarget {
    uint8_t* data;
    int width, height, stride;
};

// Whether blitWholePixels() can composite `bitmap` onto the context's target: both of formats it knows, and
// the clip whole-pixel rectangles, which it then holds.
bool wholePixelPath(cairo_t* cr, const Bitmap& bitmap, std::vector<PixelRect>& clips) {
    if (!bitmap) return false;
    const cairo_format_t sourceFormat = cairo_image_surface_get_format(bitmap.surface.get());
    // Every pixel of a bitmap stored without alpha is opaque, so putting it in place is compositing it over.
    const cairo_operator_t op = cairo_get_operator(cr);
    if (op != CAIRO_OPERATOR_OVER && !(op == CAIRO_OPERATOR_SOURCE && sourceFormat == CAIRO_FORMAT_RGB24)) return false;
    return cairo_image_surface_get_format(cairo_get_target(cr)) == CAIRO_FORMAT_ARGB32 &&
           (sourceFormat == CAIRO_FORMAT_ARGB32 || sourceFormat == CAIRO_FORMAT_RGB24) && clipRectangles(cr, clips);
}

WholePixelSource wholePixelSource(const Bitmap& bitmap) {
    cairo_surface_t* s = bitmap.surface.get();
    const int width = cairo_image_surface_get_width(s);
    const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    const RowSpans* spans = opaque || width <= kNarrowestSpans ? nullptr : &rowSpansOf(s);
    return {cairo_image_surface_get_data(s), width, cairo_image_surface_get_height(s),
            cairo_image_surface_get_stride(s), opaque, opaque && alphaSet(s), spans};
}

PixelTarget pixelTarget(cairo_t* cr) {
    cairo_surface_t* t = cairo_get_target(cr);
    cairo_surface_flush(t);
    return {cairo_image_surface_get_data(t), cairo_image_surface_get_width(t), cairo_image_surface_get_height(t),
            cairo_image_surface_get_stride(t)};
}

// Whether `bitmap` with its top-left pixel at target pixel (dx, dy) covers every clip rectangle within the
// target: where it does not, putting it in place would clear the target.
bool coversClips(cairo_t* cr, const Bitmap& bitmap, const std::vector<PixelRect>& clips, int dx, int dy) {
    cairo_surface_t* t = cairo_get_target(cr);
    const int width = cairo_image_surface_get_width(t), height = cairo_image_surface_get_height(t);
    return std::all_of(clips.begin(), clips.end(), [&](const PixelRect& c) {
        const int left = std::max(0, c.left), top = std::max(0, c.top);
        const int right = std::min(width, c.right), bottom = std::min(height, c.bottom);
        return left >= right || top >= bottom ||
               (left >= dx && top >= dy && right <= dx + bitmap.width() && bottom <= dy + bitmap.height());
    });
}

// Composites `src` with its top-left pixel at target pixel (dx, dy), inside `clip`.
void overWholePixels(const PixelTarget& target, const PixelRect& clip, const WholePixelSource& src, int dx, int dy) {
    const int left = std::max({0, clip.left, dx}), right = std::min({target.width, clip.right, dx + src.width});
    const int top = std::max({0, clip.top, dy}), bottom = std::min({target.height, clip.bottom, dy + src.height});
    for (int y = top; y < bottom; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(src.data + static_cast<ptrdiff_t>(y - dy) * src.stride);
        auto* out = reinterpret_cast<uint32_t*>(target.data + static_cast<ptrdiff_t>(y) * target.stride) + dx;
        if (src.opaque) {
            if (src.alphaSet)
                std::memcpy(out + left - dx, in + left - dx, static_cast<size_t>(std::max(0, right - left)) * 4);
            else
                copyOpaqueRun(in + left - dx, out + left - dx, right - left);
            continue;
        }
        if (!src.spans) {
            overRun(in + left - dx, out + left - dx, right - left);
            continue;
        }
        const size_t end = src.spans->rowStart[static_cast<size_t>(y - dy) + 1];
        for (size_t k = src.spans->rowStart[static_cast<size_t>(y - dy)]; k < end; ++k) {
            const Span& span = src.spans->spans[k];
            const int first = std::max(span.x, left - dx), last = std::min(span.x + span.width, right - dx);
            if (first >= last) continue;
            if (span.opaque) {
                std::memcpy(out + first, in + first, static_cast<size_t>(last - first) * 4);
                continue;
            }
            // Without branches: over() leaves a pixel under a transparent one as it is and puts an opaque one
            // in its place.
            overRun(in + first, out + first, last - first);
        }
    }
}

}  // namespace

bool blitWholePixels(cairo_t* cr, const Bitmap& bitmap, const Matrix& toTarget) {
    if (toTarget.a != 1 || toTarget.b != 0 || toTarget.c != 0 || toTarget.d != 1 ||
        toTarget.tx != std::floor(toTarget.tx) || toTarget.ty != std::floor(toTarget.ty) ||
        std::abs(toTarget.tx) > 1e6 || std::abs(toTarget.ty) > 1e6)
        return false;
    std::vector<PixelRect> clips;
    if (!wholePixelPath(cr, bitmap, clips)) return false;
    const int dx = static_cast<int>(toTarget.tx), dy = static_cast<int>(toTarget.ty);
    if (cairo_get_operator(cr) == CAIRO_OPERATOR_SOURCE && !coversClips(cr, bitmap, clips, dx, dy)) return false;
    const WholePixelSource src = wholePixelSource(bitmap);
    const PixelTarget target = pixelTarget(cr);
    for (const PixelRect& clip : clips)
        overWholePixels(target, clip, src, dx, dy);
    cairo_surface_mark_dirty(cairo_get_target(cr));
    return true;
}

IntRect copyPixels(const Bitmap& sprite, const Matrix& toTarget, SpritePosition p) {
    // The sprite's top-left pixel corner for a copy at (0, 0), in target pixels.
    const double left = toTarget.tx + toTarget.a * sprite.origin.x;
    const double top = toTarget.ty + toTarget.d * sprite.origin.y;
    // std::round(), held to a million pixels either way, without a call into the maths library for every copy:
    // the truncation and what it leaves are exact.
    auto whole = [](double v) {
        const double held = std::clamp(v, -1e6, 1e6);
        const int truncated = static_cast<int>(held);
        const double rest = held - truncated;
        return truncated + (rest >= 0.5) - (rest <= -0.5);
    };
    return {whole(left + toTarget.a * p.x), whole(top + toTarget.d * p.y), sprite.width(), sprite.height()};
}

void blitSprites(cairo_t* cr, const Bitmap& sprite, const std::vector<IntRect>& copies, double alpha) {
    if (!sprite || copies.empty()) return;
    cairo_surface_t* target = cairo_get_target(cr);
    const cairo_format_t format = cairo_image_surface_get_format(sprite.surface.get());
    // At full alpha each copy is a whole-pixel blit, without pixman's set-up for every copy.
    if (alpha >= 1 && cairo_image_surface_get_format(target) == CAIRO_FORMAT_ARGB32 &&
        (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)) {
        const PixelTarget pixels = pixelTarget(cr);
        const PixelRect box = clipBox(cr, pixels.width, pixels.height);
        const WholePixelSource src = wholePixelSource(sprite);
        for (const IntRect& r : copies) overWholePixels(pixels, box, src, r.x, r.y);
        cairo_surface_mark_dirty(target);
        return;
    }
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
    for (const IntRect& r : copies) {
        if (r.x >= width || r.y >= height || r.right() <= 0 || r.bottom() <= 0) continue;
        pixman_image_composite32(PIXMAN_OP_OVER, src.get(), mask.get(), dst.get(), 0, 0, 0, 0, r.x, r.y, r.width,
                                 r.height);
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace rt
