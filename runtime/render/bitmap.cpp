#include "runtime/render/bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

namespace rt {

namespace {

// Pixel blocks from this size up get a memory mapping of their own, so that a dropped bitmap gives its
// memory back to the system at once. From the heap, a large block freed among live ones stays resident,
// and the process keeps the high-water mark of every picture it ever cached.
constexpr size_t kOwnMappingBytes = 128 * 1024;
// Mappings of dropped bitmaps kept for new ones, at most this many bytes: a frame at 1600x960 and some.
constexpr size_t kSpareBytes = 8 * 1024 * 1024;

struct Mapping {
    void* pixels;
    size_t bytes;
};
const cairo_user_data_key_t kMappingKey{};
const cairo_user_data_key_t kSharedPixelsKey{};

/// Mappings of dropped bitmaps, handed to new bitmaps of about their size. The first touch of each page of
/// a fresh mapping and the unmapping cost more than many pictures do (4 ms for a frame at 1600x960, where
/// clearing a kept one takes 0.2 ms), and the cache drops and makes bitmaps of the same sizes all the time.
class SpareMappings {
public:
    /// A cleared mapping of at least `bytes`: a kept one that is not much larger, or a fresh one.
    std::optional<Mapping> take(size_t bytes) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto it = spares_.rbegin(); it != spares_.rend(); ++it) {
                if (it->bytes < bytes || it->bytes > bytes + bytes / 4) continue;
                Mapping m = *it;
                spares_.erase(std::next(it).base());
                held_ -= m.bytes;
                std::memset(m.pixels, 0, bytes);
                return m;
            }
        }
        void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pixels == MAP_FAILED) return std::nullopt;
        return Mapping{pixels, bytes};
    }
    /// Keeps `m` for a new bitmap, giving the oldest kept ones back to the system beyond kSpareBytes.
    void give(Mapping m) {
        std::lock_guard<std::mutex> lock(mutex_);
        spares_.push_back(m);
        held_ += m.bytes;
        while (held_ > kSpareBytes) {
            munmap(spares_.front().pixels, spares_.front().bytes);
            held_ -= spares_.front().bytes;
            spares_.erase(spares_.begin());
        }
    }

private:
    std::mutex mutex_;
    std::vector<Mapping> spares_;  ///< the most recently dropped last
    size_t held_ = 0;
};

// Never destroyed: a bitmap may be dropped while statics are destroyed at exit.
SpareMappings& spareMappings() {
    static auto* spares = new SpareMappings;
    return *spares;
}

void giveBack(void* data) {
    auto* m = static_cast<Mapping*>(data);
    spareMappings().give(*m);
    delete m;
}

// A cleared image surface: a mapping of its own for large ones, the heap for small ones.
Surface imageSurface(cairo_format_t format, int w, int h) {
    int stride = cairo_format_stride_for_width(format, w);
    size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(h);
    if (stride <= 0 || bytes < kOwnMappingBytes) return Surface(cairo_image_surface_create(format, w, h));
    std::optional<Mapping> mapping = spareMappings().take(bytes);
    if (!mapping) return Surface(cairo_image_surface_create(format, w, h));
    Surface s(cairo_image_surface_create_for_data(static_cast<unsigned char*>(mapping->pixels), format, w, h, stride));
    auto* owned = new Mapping{*mapping};
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s.get(), &kMappingKey, owned, giveBack) != CAIRO_STATUS_SUCCESS) {
        s.reset();
        giveBack(owned);
        return Surface(cairo_image_surface_create(format, w, h));  // an error surface, or pixels from the heap
    }
    return s;
}

// The pixels along a side; beyond the largest side the scale is lowered to fit.
int pixelsFor(double units, double& scale) {
    double side = std::ceil(units * scale - 1e-6);
    if (side > kMaxBitmapSide) scale *= kMaxBitmapSide / side;
    return bitmapSide(units, scale);
}

bool everyPixelOpaque(cairo_surface_t* s) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

}  // namespace

int bitmapSide(double units, double scale) {
    return static_cast<int>(std::clamp(std::ceil(units * scale - 1e-6), 1.0, double(kMaxBitmapSide)));
}

Bitmap Bitmap::blank(const Rect& area, double scaleX, double scaleY) {
    Bitmap b;
    if (area.empty() || !(scaleX > 0) || !(scaleY > 0)) return b;
    int w = pixelsFor(area.width, scaleX);
    int h = pixelsFor(area.height, scaleY);
    b.surface = imageSurface(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(b.surface.get()) != CAIRO_STATUS_SUCCESS) {
        b.surface.reset();
        return b;
    }
    b.origin = {area.x, area.y};
    b.scaleX = scaleX;
    b.scaleY = scaleY;
    return b;
}

size_t Bitmap::bytes() const {
    return surface ? static_cast<size_t>(cairo_image_surface_get_stride(surface.get())) * static_cast<size_t>(height())
                   : 0;
}

int Bitmap::width() const { return surface ? cairo_image_surface_get_width(surface.get()) : 0; }
int Bitmap::height() const { return surface ? cairo_image_surface_get_height(surface.get()) : 0; }

Context Bitmap::context() const {
    Context cr(cairo_create(surface.get()));
    Matrix m = localToPixels();
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr.get(), &cm);
    return cr;
}

void Bitmap::markOpaqueIfSo() {
    if (!surface || opaque) return;
    cairo_surface_flush(surface.get());
    if (!everyPixelOpaque(surface.get())) return;
    // The same pixels seen without alpha, in place: Cairo then composites them as a plain copy. The view
    // holds a reference to the surface that owns them.
    cairo_surface_t* argb = surface.get();
    int stride = cairo_image_surface_get_stride(argb);
    if (cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width()) != stride) return;
    Surface rgb(cairo_image_surface_create_for_data(cairo_image_surface_get_data(argb), CAIRO_FORMAT_RGB24, width(),
                                                    height(), stride));
    if (cairo_surface_status(rgb.get()) != CAIRO_STATUS_SUCCESS) return;
    auto release = [](void* owner) { cairo_surface_destroy(static_cast<cairo_surface_t*>(owner)); };
    if (cairo_surface_set_user_data(rgb.get(), &kSharedPixelsKey, cairo_surface_reference(argb), release) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(argb);  // the reference the view did not take
        return;
    }
    surface = std::move(rgb);
    opaque = true;
}

void Bitmap::trimTransparentEdges() {
    if (!surface || opaque) return;
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int w = width(), h = height(), stride = cairo_image_surface_get_stride(surface.get());
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        surface.reset();  // nothing shows
        return;
    }
    if (left == 0 && top == 0 && right == w - 1 && bottom == h - 1) return;
    int tw = right - left + 1, th = bottom - top + 1;
    Surface trimmed = imageSurface(CAIRO_FORMAT_ARGB32, tw, th);
    if (cairo_surface_status(trimmed.get()) != CAIRO_STATUS_SUCCESS) return;
    unsigned char* to = cairo_image_surface_get_data(trimmed.get());
    int toStride = cairo_image_surface_get_stride(trimmed.get());
    for (int y = 0; y < th; ++y)
        std::memcpy(to + y * toStride, data + (top + y) * stride + left * 4, static_cast<size_t>(tw) * 4);
    cairo_surface_mark_dirty(trimmed.get());
    surface = std::move(trimmed);
    origin = {origin.x + left / scaleX, origin.y + top / scaleY};
}

double cacheScale(double scale, double base) {
    double ratio = scale / base;
    if (std::abs(ratio - 1) < 0.005) return base;
    return base * std::exp2(std::round(std::log2(ratio) * 4) / 4);
}

CacheScales cacheScalesOf(const Matrix& m, double baseX, double baseY) {
    constexpr double kNothing = 1e-6;
    double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx < kNothing || sy < kNothing) return {};
    return {cacheScale(sx, baseX), cacheScale(sy, baseY)};
}

}  // namespace rt
