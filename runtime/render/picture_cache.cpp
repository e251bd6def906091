#include "runtime/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>

#include "runtime/art_library.h"

namespace rt {

namespace {

bool isPng(const std::string& file) { return file.ends_with(".png") || file.ends_with(".PNG"); }

// Scales closer than this fraction count as one uniform scale.
constexpr double kSameScale = 0.005;

bool holdsText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string markup{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return markup.find("<text") != std::string::npos;
}

}  // namespace

std::string PictureCache::pathOf(const std::string& file) const {
    return file.starts_with('/') ? file : art_.picturePath(file);
}

RsvgHandle* PictureCache::handle(const std::string& file) {
    if (auto it = handles_.find(file); it != handles_.end()) return it->second.get();
    if (unreadable_.count(file)) return nullptr;
    std::string path = pathOf(file);
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!h) {
        std::cerr << "renderer: cannot read picture " << path << ": " << (error ? error->message : "unknown error")
                  << "\n";
        if (error) g_error_free(error);
        unreadable_.insert(file);
        return nullptr;
    }
    if (holdsText(path)) withText_.insert(file);
    return handles_.emplace(file, h).first->second.get();
}

cairo_surface_t* PictureCache::png(const std::string& file) {
    if (auto it = pngs_.find(file); it != pngs_.end()) return it->second.get();
    if (unreadable_.count(file)) return nullptr;
    Surface s(cairo_image_surface_create_from_png(pathOf(file).c_str()));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "renderer: cannot read picture " << pathOf(file) << ": "
                  << cairo_status_to_string(cairo_surface_status(s.get())) << "\n";
        unreadable_.insert(file);
        return nullptr;
    }
    return pngs_.emplace(file, std::move(s)).first->second.get();
}

bool PictureCache::drawPng(cairo_t* cr, const std::string& file, const Rect& area) {
    cairo_surface_t* s = png(file);
    if (!s) return false;
    cairo_save(cr);
    cairo_translate(cr, area.x, area.y);
    cairo_scale(cr, area.width / cairo_image_surface_get_width(s), area.height / cairo_image_surface_get_height(s));
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

bool PictureCache::draw(cairo_t* cr, const std::string& file, const Rect& area) {
    if (isPng(file)) return drawPng(cr, file, area);
    RsvgHandle* h = handle(file);
    if (!h) return false;
    RsvgRectangle viewport{area.x, area.y, area.width, area.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(h, cr, &viewport, &error)) {
        std::cerr << "renderer: cannot draw picture " << pathOf(file) << ": "
                  << (error ? error->message : "unknown error") << "\n";
        if (error) g_error_free(error);
        handles_.erase(file);
        unreadable_.insert(file);
        return false;
    }
    return true;
}

Bitmap PictureCache::render(const std::string& file, const Rect& area, double kx, double ky) {
    Bitmap b = Bitmap::blank(area, kx, ky);
    if (!b) return b;
    Context cr = b.context();
    if (!draw(cr.get(), file, area)) return {};
    cairo_surface_flush(b.surface.get());
    return b;
}

Bitmap PictureCache::renderStretched(const std::string& file, const Rect& area, double kx, double ky) {
    // Text in a picture is laid out at the scale it is drawn with, and a stretched scale lays it out wider
    // or narrower than its box. So the picture is drawn at one scale for both axes, the larger, and that
    // drawing is stretched into place, as text fields and everything else are.
    double k = std::max(kx, ky);
    Bitmap uniform = render(file, area, k, k);
    if (!uniform) return uniform;
    Bitmap b = Bitmap::blank(area, kx, ky);
    if (!b) return b;
    Context cr = b.context();
    cairo_pattern_t* source = cairo_pattern_create_for_surface(uniform.surface.get());
    Matrix m = uniform.localToPixels();
    cairo_matrix_t localToUniform{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_pattern_set_matrix(source, &localToUniform);
    cairo_pattern_set_filter(source, CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_set_source(cr.get(), source);
    cairo_pattern_destroy(source);
    cairo_paint(cr.get());
    cr.reset();
    cairo_surface_flush(b.surface.get());
    return b;
}

const Bitmap& PictureCache::bitmap(const std::string& file, const Rect& area, double kx, double ky) {
    Key key{file, area.x, area.y, area.width, area.height, kx, ky};
    if (auto it = bitmaps_.find(key); it != bitmaps_.end()) {
        it->second.lastUsed = frame_;
        return it->second.bitmap;
    }
    // Shapes stretch exactly under a stretched scale; only text is laid out differently.
    bool stretched = std::abs(kx - ky) > kSameScale * std::max(kx, ky) && !isPng(file) && handle(file) &&
                     withText_.count(file);
    Bitmap b = stretched ? renderStretched(file, area, kx, ky) : render(file, area, kx, ky);
    if (b) b.markOpaqueIfSo();
    return bitmaps_.emplace(std::move(key), Entry{std::move(b), frame_}).first->second.bitmap;
}

bool PictureCache::has(const std::string& file, const Rect& area, double kx, double ky) {
    auto it = bitmaps_.find(Key{file, area.x, area.y, area.width, area.height, kx, ky});
    if (it == bitmaps_.end()) return false;
    it->second.lastUsed = frame_;
    return true;
}

void PictureCache::endFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    std::erase_if(bitmaps_, [this](const auto& item) { return item.second.lastUsed + kKeepFrames < frame_; });
}

}  // namespace rt
