/*
 * Reads a picture's size in pixels and returns either a LoadedImage or an error message that
 * begins with the path. The caller's flag, not the file's name or contents, picks the PNG or SVG
 * reader.
 */
#include "runtime/image_loader.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

namespace rt {

namespace {

std::variant<LoadedImage, std::string> readPng(const std::string& path) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
    // Cairo reports a failed load through the status of the surface it returns, not a null
    // pointer, so this check must come before the size is read.
    cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) return path + ": unreadable PNG picture (" + cairo_status_to_string(status) + ")";
    return LoadedImage{path, static_cast<double>(cairo_image_surface_get_width(surface.get())),
                       static_cast<double>(cairo_image_surface_get_height(surface.get())), true};
}

std::variant<LoadedImage, std::string> readSvg(const std::string& path) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(rsvg_handle_new_from_file(path.c_str(), &error),
                                                                  &g_object_unref);
    if (!handle) {
        // Copied before the error that owns the text is freed.
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        return path + ": not a PNG or SVG picture (" + why + ")";
    }
    double width = 0, height = 0;
    // Percentage sizes such as width="100%" have no pixel value of their own, so the call returns
    // false for them.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0)
        return path + ": SVG picture without a width and height in pixels";
    return LoadedImage{path, width, height, false};
}

}  // namespace

std::variant<LoadedImage, std::string> readPictureSize(const std::string& file, bool png) {
    return png ? readPng(file) : readSvg(file);
}

}  // namespace rt
