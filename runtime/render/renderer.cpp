#include "runtime/render/renderer.h"

#include <cmath>
#include <iostream>

#include "runtime/render/bitmap.h"
#include "runtime/render/object_cache.h"
#include "runtime/render/painter.h"
#include "runtime/render/picture_cache.h"
#include "runtime/render/picture_warming.h"
#include "runtime/stage.h"

namespace rt {

namespace {

// A pixel counts as opaque for the overlap test above this alpha (of 255).
constexpr int kOpaqueAlpha = 32;
// The picture cache holds this many output frames' worth of bitmaps (49 MB at 1600x960): what a frame with
// a close-up open draws takes up to six, and the rest of the process peaks near 90 MB there, so that the
// whole stays under 150 MB; the room left warms the nearest close-ups and views.
constexpr size_t kPictureBudgetFrames = 8;

Surface imageSurface(cairo_format_t format, int width, int height) {
    return Surface(cairo_image_surface_create(format, std::max(1, width), std::max(1, height)));
}

}  // namespace

struct Renderer::Impl {
    explicit Impl(const ArtLibrary& art) : pictures(art) {}

    PictureCache pictures;
    ObjectCache objects;
    MotionMemory motion;
    Surface frame;
    int width = 0, height = 0;
    const Stage* lastStage = nullptr;
    uint64_t lastRevision = 0;
    bool drawn = false;
    uint64_t preparedRevision = 0;  // the revision at which every picture was last found ready
    bool prepared = false;

    Matrix stageToOutput() const {
        return {static_cast<double>(width) / StageConfig::width, 0, 0,
                static_cast<double>(height) / StageConfig::height, 0, 0};
    }
    void allocate(int w, int h);
    void drawFrame(const Stage& stage);
    Surface shapeAlpha(const DisplayObject& obj, int left, int top, int w, int h);
};

void Renderer::Impl::allocate(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
    frame = imageSurface(CAIRO_FORMAT_ARGB32, width, height);
    pictures.setBudget(kPictureBudgetFrames * static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    drawn = false;
    prepared = false;
}

void Renderer::Impl::drawFrame(const Stage& stage) {
    Matrix toOutput = stageToOutput();
    {
        Context cr(cairo_create(frame.get()));
        motion.nextFrame();
        Painter painter(pictures, objects, {cr.get(), toOutput.a, toOutput.d, toOutput, &motion});
        painter.clearFirst();
        painter.drawTree(stage, toOutput);
        painter.finish();
    }
    cairo_surface_flush(frame.get());
    pictures.endFrame();
    objects.endFrame();
    lastStage = &stage;
    lastRevision = stage.revision();
    drawn = true;
}

// The object drawn as a shape into an alpha-only bitmap of stage pixels whose top-left is (left, top).
Surface Renderer::Impl::shapeAlpha(const DisplayObject& obj, int left, int top, int w, int h) {
    Surface mask = imageSurface(CAIRO_FORMAT_A8, w, h);
    Matrix stageToMask{1, 0, 0, 1, static_cast<double>(-left), static_cast<double>(-top)};
    {
        Context cr(cairo_create(mask.get()));
        Painter painter(pictures, objects, {cr.get(), 1, 1, stageToMask});
        painter.drawShape(obj, stageToMask * obj.stageMatrix());
    }
    cairo_surface_flush(mask.get());
    return mask;
}

Renderer::Renderer(const ArtLibrary& art, int outputWidth, int outputHeight) : impl_(std::make_unique<Impl>(art)) {
    impl_->allocate(outputWidth, outputHeight);
}

Renderer::~Renderer() = default;

void Renderer::resize(int outputWidth, int outputHeight) { impl_->allocate(outputWidth, outputHeight); }

bool Renderer::render(const Stage& stage) {
    // A frame drawn while something turned or scaled is drawn once more after it rests, smoothly sampled.
    if (impl_->drawn && impl_->lastStage == &stage && impl_->lastRevision == stage.revision() &&
        !impl_->motion.anyMoving())
        return false;
    impl_->drawFrame(stage);
    return true;
}

bool Renderer::prepare(const Stage& stage, std::chrono::steady_clock::time_point deadline) {
    if (impl_->prepared && impl_->preparedRevision == stage.revision()) return true;
    Matrix toOutput = impl_->stageToOutput();
    PictureCache& pictures = impl_->pictures;
    bool done = pictures.warm(picturesToWarm(stage, toOutput, toOutput.a, toOutput.d, pictures.art()), deadline);
    impl_->prepared = done;
    impl_->preparedRevision = stage.revision();
    return done;
}

const uint8_t* Renderer::pixels() const { return cairo_image_surface_get_data(impl_->frame.get()); }
int Renderer::width() const { return impl_->width; }
int Renderer::height() const { return impl_->height; }
int Renderer::stride() const { return cairo_image_surface_get_stride(impl_->frame.get()); }

bool Renderer::savePng(const Stage& stage, const std::string& path) {
    impl_->drawFrame(stage);
    cairo_status_t status = cairo_surface_write_to_png(impl_->frame.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << "renderer: cannot write " << path << ": " << cairo_status_to_string(status) << "\n";
        return false;
    }
    return true;
}

bool Renderer::pixelOverlap(const DisplayObject& a, const DisplayObject& b) {
    Rect ra = a.stageMatrix().applyToRect(a.localBounds());
    Rect rb = b.stageMatrix().applyToRect(b.localBounds());
    if (!ra.intersects(rb)) return false;
    int left = static_cast<int>(std::floor(std::max(ra.x, rb.x)));
    int top = static_cast<int>(std::floor(std::max(ra.y, rb.y)));
    int w = std::min(kMaxBitmapSide, static_cast<int>(std::ceil(std::min(ra.right(), rb.right()))) - left);
    int h = std::min(kMaxBitmapSide, static_cast<int>(std::ceil(std::min(ra.bottom(), rb.bottom()))) - top);
    Surface alphaA = impl_->shapeAlpha(a, left, top, w, h);
    Surface alphaB = impl_->shapeAlpha(b, left, top, w, h);
    const unsigned char* pa = cairo_image_surface_get_data(alphaA.get());
    const unsigned char* pb = cairo_image_surface_get_data(alphaB.get());
    int stride = cairo_image_surface_get_stride(alphaA.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pa[y * stride + x] > kOpaqueAlpha && pb[y * stride + x] > kOpaqueAlpha) return true;
    return false;
}

}  // namespace rt
