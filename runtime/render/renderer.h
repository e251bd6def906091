// Draws the display tree into one frame buffer with Cairo.
//
// Pictures are SVG files rendered once per picture and scale with librsvg and
// cached; filters are baked into an object's cached bitmap; a frame normally
// only composites cached bitmaps. Where nothing is drawn the frame is white.
// When nothing changed since the last frame, render() draws nothing; otherwise
// it draws again only the rectangles whose pixels changed (damage.h), and when
// only texts changed it lists only their fields, not the whole tree. A large
// picture not rasterised yet at 2x and more is drawn from a draft at half its
// scale (PictureCache::draftFor); the idle work rasterises it exactly first
// and the next render() draws it sharp. savePng() never draws a draft.
//
//   rt::Renderer renderer(art, 800, 480);       // output size; the stage is scaled to fill it
//   if (renderer.render(runtime.stage())) renderer.copyDamage(screen, screenStride);
//   renderer.savePng(runtime.stage(), "shot.png");
//   runtime.setPixelOverlapTest([&](const rt::DisplayObject& a, const rt::DisplayObject& b) {
//       return renderer.pixelOverlap(a, b);
//   });
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/int_rect.h"

namespace rt {

class ArtLibrary;
class DisplayObject;
class Stage;

class Renderer {
public:
    /// The stage is drawn scaled to fill `outputWidth` x `outputHeight` exactly.
    Renderer(const ArtLibrary& art, int outputWidth, int outputHeight);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Changes the output size (the window was resized); the next render draws everything.
    void resize(int outputWidth, int outputHeight);
    /// Makes `pixels` the frame buffer, `stride` bytes a row of `outputWidth` x `outputHeight` premultiplied
    /// ARGB32 pixels (a window's surface, so that nothing needs copying to show a frame). The memory must
    /// stay until the next call of this or resize(). The next render draws everything when the memory or
    /// its size is new, or when `redraw` says what it held is lost.
    void drawInto(uint8_t* pixels, int stride, int outputWidth, int outputHeight, bool redraw);
    /// True while the frame buffer is memory given to drawInto().
    bool drawsIntoGivenMemory() const;
    /// Draws what changed on the stage since the last call (everything the first time, after a resize or
    /// for another stage); true when it drew anything.
    bool render(const Stage& stage);
    /// Idle work between frames: renders into the cache the pictures of the frames clips expect to show next
    /// (views and close-ups one step away) and then those of hidden objects, as they would be drawn, so that
    /// showing them costs no rasterising, and keeps them cached, as far as the cache's budget holds them.
    /// Works in small steps, none started without time for it before `deadline`; true when all are ready.
    bool prepare(const Stage& stage, std::chrono::steady_clock::time_point deadline);
    /// The frame buffer: premultiplied ARGB32 in native byte order, `stride()` bytes per row.
    const uint8_t* pixels() const;
    int width() const;
    int height() const;
    int stride() const;
    /// The rectangles of the frame buffer that the last render() or savePng() drew, not overlapping.
    const std::vector<IntRect>& damage() const;
    /// Copies those rectangles into `to`, a buffer laid out as the frame buffer with `toStride` bytes a row.
    void copyDamage(uint8_t* to, int toStride) const;
    /// Renders the whole stage and writes the frame buffer as PNG; false with a message on stderr on failure.
    bool savePng(const Stage& stage, const std::string& path);
    /// True when opaque pixels of both objects overlap in stage space, whatever the output size. Each object
    /// counts as drawn with its stage transform: its own visibility, alpha, filters and iris are left out.
    bool pixelOverlap(const DisplayObject& a, const DisplayObject& b);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
