// Renders the application's SVG icon into a square PNG of the given size, for
// the icon theme's fixed-size folders.
//
//   render_icon art/pictures/app/icon.svg 48 build/icons/48x48/office-escape.png
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

/// Largest icon side drawn, in pixels.
constexpr int kMaxSide = 1024;

// Returns 1, the exit status of a failed run, so that a caller can report and set its status in
// one step; wrong usage exits with 2 instead.
int fail(const char* what, const char* where) {
    std::fprintf(stderr, "render_icon: %s: %s\n", where, what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg SIZE OUT.png\n");
        return 2;
    }
    int side = 0;
    const char* size = argv[2];
    // from_chars skips no blanks and stops at the first character outside the number, so *end is
    // the terminating zero only when the whole argument was read: "48" passes, "48px" stops at p
    // and is refused.
    auto [end, error] = std::from_chars(size, size + std::strlen(size), side);
    if (error != std::errc{} || *end || side < 1 || side > kMaxSide) {
        return fail("not a size of 1 to 1024 pixels", size);
    }

    GError* gerror = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &gerror);
    if (!svg) {
        // The message belongs to gerror, so it is printed before the error is freed.
        int status = fail(gerror ? gerror->message : "cannot read the picture", argv[1]);
        if (gerror) g_error_free(gerror);
        return status;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(side), double(side)};
    bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &gerror);
    cairo_destroy(cr);
    g_object_unref(svg);
    // From here on a failure only sets status, so that the surface is still destroyed below.
    int status = 0;
    if (!drawn) {
        status = fail(gerror ? gerror->message : "cannot draw the picture", argv[1]);
        if (gerror) g_error_free(gerror);
    } else if (cairo_surface_write_to_png(surface, argv[3]) != CAIRO_STATUS_SUCCESS) {
        status = fail("cannot write the PNG", argv[3]);
    }
    cairo_surface_destroy(surface);
    return status;
}
