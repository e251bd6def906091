#include "runtime/render/picture_cache.h"

#include <iostream>

#include "runtime/art_library.h"

namespace rt {

RsvgHandle* PictureCache::handle(const std::string& file) {
    if (auto it = handles_.find(file); it != handles_.end()) return it->second.get();
    if (unreadable_.count(file)) return nullptr;
    std::string path = art_.picturePath(file);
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

bool PictureCache::draw(cairo_t* cr, const std::string& file, const Rect& area) {
    RsvgHandle* h = handle(file);
    if (!h) return false;
    RsvgRectangle viewport{area.x, area.y, area.width, area.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(h, cr, &viewport, &error)) {
        std::cerr << "renderer: cannot draw picture " << art_.picturePath(file) << ": "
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
