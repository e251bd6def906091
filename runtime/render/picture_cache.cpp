#include "runtime/render/picture_cache.h"

#include <iostream>

#include "runtime/art_library.h"

namespace rt {

namespace {

bool isPng(const std::string& file) { return file.ends_with(".png") || file.ends_with(".PNG"); }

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

const Bitmap& PictureCache::bitmap(const std::string& file, const Rect& area, double kx, double ky) {
    Key key{file, area.x, area.y, area.width, area.height, kx, ky};
    if (auto it = bitmaps_.find(key); it != bitmaps_.end()) {
        it->second.lastUsed = frame_;
        return it->second.bitmap;
    }
    Bitmap b = Bitmap::blank(area, kx, ky);
    if (b) {
        Context cr = b.context();
        if (draw(cr.get(), file, area)) {
            cairo_surface_flush(b.surface.get());
            b.markOpaqueIfSo();
        } else {
            b = Bitmap{};
        }
    }
    return bitmaps_.emplace(std::move(key), Entry{std::move(b), frame_}).first->second.bitmap;
}

void PictureCache::endFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    std::erase_if(bitmaps_, [this](const auto& item) { return item.second.lastUsed + kKeepFrames < frame_; });
}

}  // namespace rt
