// The compositor against plain Cairo on one scene, in the same run: an opaque
// 800x480 background under 40 pictures of 200x200 with transparent corners
// (the test art's circle), each frame drawn whole and copied to a screen
// buffer. The renderer draws it from the display tree; Cairo paints the same
// two rasters (made by librsvg) with one cairo_paint each. Held still, and
// with all 40 turning (Cairo sampling the nearest pixel, as the renderer does
// while a picture turns). The figure is the renderer's time over Cairo's.
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/product.h"
#include "bench/bench_goal.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"

namespace {

constexpr int kWidth = 800, kHeight = 480, kSide = 200, kCount = 40;
const std::filesystem::path kFixtureDir =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/render";

rt::Point placeOf(int i) { return {static_cast<double>(i % 8) * 90 + 40, static_cast<double>(i / 8) * 70 + 40}; }
double angleOf(int i, int frame) { return static_cast<double>(i * 9 + frame * 3); }

/// The renderer's frames: the background alternates between two identical pictures, so that every frame is
/// drawn whole.
double rendererMicros(bool turning) {
    rt::ArtLibrary art(kFixtureDir.string());
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    rt::Runtime runtime(art, registry, devices.platform(), app::kProduct.stage);
    rt::Stage& stage = runtime.stage();
    std::shared_ptr<rt::DisplayObject> backgrounds[2] = {std::make_shared<rt::Picture>("background.svg", kWidth, kHeight),
                                                         std::make_shared<rt::Picture>("background.svg", kWidth, kHeight)};
    stage.addChild(backgrounds[0]);
    std::vector<rt::Picture*> sprites;
    for (int i = 0; i < kCount; ++i) {
        auto p = std::make_shared<rt::Picture>("circle.svg", kSide, kSide, rt::Point{kSide / 2.0, kSide / 2.0});
        p->setPosition(placeOf(i).x + kSide / 2.0, placeOf(i).y + kSide / 2.0);
        sprites.push_back(p.get());
        stage.addChild(p);
    }
    rt::Renderer renderer(art, kWidth, kHeight);
    std::vector<uint8_t> screen(static_cast<size_t>(renderer.stride()) * kHeight);
    int frame = 0;
    return bench::medianMicros(
        [&] {
            ++frame;
            stage.removeChild(backgrounds[frame % 2 == 0].get());
            stage.addChild(backgrounds[frame % 2], {}, 0);
            if (turning)
                for (int i = 0; i < kCount; ++i) sprites[static_cast<size_t>(i)]->setRotation(angleOf(i, frame));
            if (renderer.render(stage)) renderer.copyDamage(screen.data(), renderer.stride());
        },
        100, 9);
}

cairo_surface_t* rasterised(const char* file, int width, int height) {
    RsvgHandle* svg = rsvg_handle_new_from_file((kFixtureDir / "pictures" / file).c_str(), nullptr);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (svg) {
        cairo_t* cr = cairo_create(s);
        RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(svg, cr, &viewport, nullptr);
        cairo_destroy(cr);
        g_object_unref(svg);
    }
    cairo_surface_flush(s);
    return s;
}

double cairoMicros(bool turning) {
    cairo_surface_t* background = rasterised("background.svg", kWidth, kHeight);
    cairo_surface_t* sprite = rasterised("circle.svg", kSide, kSide);
    cairo_surface_t* frameSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    const int stride = cairo_image_surface_get_stride(frameSurface);
    std::vector<uint8_t> screen(static_cast<size_t>(stride) * kHeight);
    int frame = 0;
    double micros = bench::medianMicros(
        [&] {
            ++frame;
            cairo_t* cr = cairo_create(frameSurface);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, background, 0, 0);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            for (int i = 0; i < kCount; ++i) {
                cairo_identity_matrix(cr);
                cairo_translate(cr, placeOf(i).x + kSide / 2.0, placeOf(i).y + kSide / 2.0);
                if (turning) cairo_rotate(cr, angleOf(i, frame) * M_PI / 180);
                cairo_set_source_surface(cr, sprite, -kSide / 2.0, -kSide / 2.0);
                if (turning) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_paint(cr);
            }
            cairo_destroy(cr);
            cairo_surface_flush(frameSurface);
            std::memcpy(screen.data(), cairo_image_surface_get_data(frameSurface), screen.size());
        },
        100, 9);
    cairo_surface_destroy(frameSurface);
    cairo_surface_destroy(sprite);
    cairo_surface_destroy(background);
    return micros;
}

}  // namespace

int main(int argc, char** argv) {
    // "still" or "turning" alone runs only the renderer's frames of that scene, for a profiler.
    if (argc > 1) return rendererMicros(std::string(argv[1]) == "turning") > 0 ? 0 : 1;
    double still = rendererMicros(false), stillCairo = cairoMicros(false);
    double turning = rendererMicros(true), turningCairo = cairoMicros(true);
    std::printf("still: renderer %.0f us, Cairo %.0f us; all turning: renderer %.0f us, Cairo %.0f us\n", still,
                stillCairo, turning, turningCairo);
    bench::goal("compositor against Cairo, 40 pictures of 200x200 held still", still / stillCairo, 0.7, "x Cairo");
    bench::goal("compositor against Cairo, the same all turning", turning / turningCairo, 0.25, "x Cairo");
}
