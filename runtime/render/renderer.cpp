#include "runtime/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "runtime/art_library.h"
#include "runtime/render/art_fonts.h"
#include "runtime/render/bitmap.h"
#include "runtime/render/damage.h"
#include "runtime/render/object_cache.h"
#include "runtime/render/painter.h"
#include "runtime/render/picture_cache.h"
#include "runtime/render/picture_warming.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace rt {

namespace {

// A pixel counts as opaque for the overlap test above this alpha (of 255).
constexpr int kOpaqueAlpha = 32;
// The picture cache holds this many output frames' worth of bitmaps (61 MB at 1600x960): what a frame with
// a close-up open draws takes up to six, and the room left warms the close-ups and views one step away.
// Larger windows get no more bytes than 1600x960 does, so that a 4K screen does not take 330 MB; a
// smaller budget at 1600x960 (30 MB) cost frames of over 16 ms when a view is entered.
constexpr size_t kPictureBudgetFrames = 10;
constexpr size_t kPictureBudgetBytes = kPictureBudgetFrames * 1600 * 960 * 4;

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
    uint8_t* givenPixels = nullptr;  // the memory drawInto() gave, or null for the renderer's own
    int width = 0, height = 0;
    const Stage* lastStage = nullptr;
    uint64_t lastRevision = 0;
    uint64_t lastLayoutRevision = 0;
    bool drawn = false;
    uint64_t preparedRevision = 0;  // the picture revision at which every picture was last found ready
    bool prepared = false;
    DrawList lastOps;             // what the frame buffer shows, as listed
    std::vector<IntRect> damage;  // what the last render drew

    Matrix stageToOutput(const Stage& stage) const {
        return {static_cast<double>(width) / stage.size().width, 0, 0,
                static_cast<double>(height) / stage.size().height, 0, 0};
    }
    /// The frame buffer as a painter's target. `drafts` marks a frame on the output: large pictures not ready
    /// are drawn from drafts, and pictures turning are sampled at the nearest pixel. A picture saved shows
    /// everything at rest, so that a screenshot does not depend on the frames drawn before it. Either way
    /// what an opaque picture hides is left out.
    PaintTarget output(const Stage& stage, bool drafts) {
        Matrix toOutput = stageToOutput(stage);
        return {toOutput.a, toOutput.d, toOutput, width, height, drafts ? &motion : nullptr, drafts, true};
    }
    void allocate(int w, int h, uint8_t* pixels = nullptr, int stride = 0);
    /// Draws what changed since the last frame, or everything; with `drafts`, large pictures not ready are
    /// drawn from drafts (a frame on the output, not a picture saved).
    void drawFrame(const Stage& stage, bool everything, bool drafts);
    /// Draws again only the text fields that were given a new text since the last frame, when nothing else
    /// changed, without walking the tree; false when one of them cannot be drawn so and nothing was drawn.
    bool drawTexts(const Stage& stage);
    /// Replays `ops` into the frame buffer inside `damage`.
    void drawDamage(const DrawList& ops);
    Surface shapeAlpha(const DisplayObject& obj, int left, int top, int w, int h);
};

void Renderer::Impl::allocate(int w, int h, uint8_t* pixels, int stride) {
    width = std::max(1, w);
    height = std::max(1, h);
    givenPixels = pixels;
    frame = pixels ? Surface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride))
                   : imageSurface(CAIRO_FORMAT_ARGB32, width, height);
    pictures.setBudget(
        std::min(kPictureBudgetBytes, kPictureBudgetFrames * static_cast<size_t>(width) * static_cast<size_t>(height) * 4));
    drawn = false;
    lastOps.clear();
    damage.clear();
    prepared = false;
}

void Renderer::Impl::drawFrame(const Stage& stage, bool everything, bool drafts) {
    motion.nextFrame();
    Painter painter(pictures, objects, output(stage, drafts));
    painter.reserve(lastOps.size());
    painter.drawTree(stage, stageToOutput(stage));
    DrawList ops = painter.take();
    damage = everything ? std::vector<IntRect>{{0, 0, width, height}} : damageBetween(lastOps, ops, width, height);
    drawDamage(ops);
    lastOps = std::move(ops);
    pictures.endFrame();
    objects.endFrame();
    lastStage = &stage;
    lastRevision = stage.revision();
    lastLayoutRevision = stage.layoutRevision();
    drawn = true;
}

bool Renderer::Impl::drawTexts(const Stage& stage) {
    Painter painter(pictures, objects, output(stage, false));
    DrawList before, after;
    std::vector<size_t> places;
    for (const Stage::ChangedText& changed : stage.changedTexts()) {
        if (changed.revision <= lastRevision) continue;
        // A field drawn inside a filtered clip has no operation of its own, and one parked out of sight none.
        auto op = std::find_if(lastOps.begin(), lastOps.end(), [&](const DrawOp& o) { return o.object == changed.field; });
        const auto* field = dynamic_cast<const TextField*>(changed.field);
        if (op == lastOps.end() || !field || !field->filters().empty()) return false;
        std::optional<DrawOp> now = painter.relistText(*field, *op);
        if (!now) return false;
        places.push_back(static_cast<size_t>(op - lastOps.begin()));
        after.push_back(std::move(*now));
    }
    for (size_t place : places) before.push_back(std::move(lastOps[place]));
    damage = damageBetween(before, after, width, height);
    for (size_t k = 0; k < places.size(); ++k) lastOps[places[k]] = std::move(after[k]);
    drawDamage(lastOps);
    lastRevision = stage.revision();
    return true;
}

void Renderer::Impl::drawDamage(const DrawList& ops) {
    {
        Context cr(cairo_create(frame.get()));
        replayFrame(cr.get(), ops, damage);
    }
    cairo_surface_flush(frame.get());
}

// The object drawn as a shape into an alpha-only bitmap of stage pixels whose top-left is (left, top).
Surface Renderer::Impl::shapeAlpha(const DisplayObject& obj, int left, int top, int w, int h) {
    Surface mask = imageSurface(CAIRO_FORMAT_A8, w, h);
    Matrix stageToMask{1, 0, 0, 1, static_cast<double>(-left), static_cast<double>(-top)};
    {
        Context cr(cairo_create(mask.get()));
        Painter painter(pictures, objects, {1, 1, stageToMask, w, h});
        painter.drawShape(obj, stageToMask * obj.stageMatrix());
        replay(cr.get(), painter.take());
    }
    cairo_surface_flush(mask.get());
    return mask;
}

Renderer::Renderer(const ArtLibrary& art, int outputWidth, int outputHeight) : impl_(std::make_unique<Impl>(art)) {
    addArtFonts(art.directory());
    impl_->allocate(outputWidth, outputHeight);
}

Renderer::~Renderer() = default;

void Renderer::resize(int outputWidth, int outputHeight) { impl_->allocate(outputWidth, outputHeight); }

void Renderer::drawInto(uint8_t* pixels, int stride, int outputWidth, int outputHeight, bool redraw) {
    if (!redraw && pixels == impl_->givenPixels && outputWidth == impl_->width && outputHeight == impl_->height &&
        stride == this->stride())
        return;
    impl_->allocate(outputWidth, outputHeight, pixels, stride);
}

bool Renderer::drawsIntoGivenMemory() const { return impl_->givenPixels != nullptr; }

bool Renderer::render(const Stage& stage) {
    // A frame drawn while something turned or scaled is drawn once more after it rests, smoothly sampled,
    // and one drawn with drafts once more when their exact bitmaps are ready.
    bool again = impl_->drawn && impl_->lastStage == &stage;
    bool still = !impl_->motion.anyMoving() && !impl_->pictures.sharpened();
    if (again && impl_->lastRevision == stage.revision() && still) {
        impl_->damage.clear();
        return false;
    }
    if (!(again && still && impl_->lastLayoutRevision == stage.layoutRevision() && impl_->drawTexts(stage)))
        impl_->drawFrame(stage, !again, true);
    return !impl_->damage.empty();
}

bool Renderer::prepare(const Stage& stage, std::chrono::steady_clock::time_point deadline) {
    if (impl_->prepared && impl_->preparedRevision == stage.pictureRevision() && !impl_->pictures.sharpening())
        return true;
    Matrix toOutput = impl_->stageToOutput(stage);
    PictureCache& pictures = impl_->pictures;
    bool done = pictures.warm(picturesToWarm(stage, toOutput, toOutput.a, toOutput.d, pictures.art()), deadline);
    impl_->prepared = done;
    impl_->preparedRevision = stage.pictureRevision();
    return done;
}

const uint8_t* Renderer::pixels() const { return cairo_image_surface_get_data(impl_->frame.get()); }
int Renderer::width() const { return impl_->width; }
int Renderer::height() const { return impl_->height; }
int Renderer::stride() const { return cairo_image_surface_get_stride(impl_->frame.get()); }
const std::vector<IntRect>& Renderer::damage() const { return impl_->damage; }

void Renderer::copyDamage(uint8_t* to, int toStride) const {
    const uint8_t* from = pixels();
    int fromStride = stride();
    for (const IntRect& r : impl_->damage)
        for (int y = r.y; y < r.bottom(); ++y)
            std::memcpy(to + y * toStride + r.x * 4, from + y * fromStride + r.x * 4, static_cast<size_t>(r.width) * 4);
}

bool Renderer::savePng(const Stage& stage, const std::string& path) {
    impl_->drawFrame(stage, true, false);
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
