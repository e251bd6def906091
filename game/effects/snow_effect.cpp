#include "game/effects/snow_effect.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "runtime/art_library.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace game {

namespace {

constexpr double kShortestDuration = 3;   // seconds; a slide shown this long or shorter gets the default
constexpr double kDefaultDuration = 10;   // seconds
constexpr int kBlurQuality = 2;

rt::SpriteSample defaultSample() { return rt::CircleSample{5, 0xFFFFFF}; }

// A flake's bitmap: the sample's unscaled size with the blur around it, the sample's centre shifted in by
// the blur and half the sample; the flake's position is the bitmap's top-left corner.
rt::SpriteCell flakeCell(const rt::SpriteSample& sample, double blur) {
    double w, h;
    if (const auto* circle = std::get_if<rt::CircleSample>(&sample)) {
        w = h = 2 * circle->radius;
    } else {
        const auto& picture = std::get<rt::PictureSample>(sample);
        w = picture.width;
        h = picture.height;
    }
    return {1 + std::floor(2 * blur + w), 1 + std::floor(2 * blur + h), {blur + w / 2, blur + h / 2}};
}

// Sample names are looked up as picture files of the art: it has no pictures made by code, so there is
// nothing to make with or without arguments. A file becomes a sample of its own size, centred on each
// flake's position like the default circle; any other name gives the circle.
rt::SpriteSample sampleNamed(const std::string& name, const rt::ArtLibrary* art) {
    if (!art) return defaultSample();
    std::variant<rt::LoadedImage, std::string> picture = rt::readImage(art->picturePath(name));
    const auto* image = std::get_if<rt::LoadedImage>(&picture);
    if (!image) return defaultSample();
    return rt::PictureSample{name, image->width, image->height, {image->width / 2, image->height / 2}};
}

// The number a slide attribute holds: the whole text, blanks aside, read as a finite number.
std::optional<double> numberIn(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const char* begin = text->c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v)) return std::nullopt;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end != '\0') return std::nullopt;
    return v;
}

int framesOf(double seconds, double rate) { return static_cast<int>(std::min(seconds * rate, double(INT_MAX))); }

}  // namespace

SnowEffect::SnowEffect() : SnowEffect(std::random_device{}()) {}

SnowEffect::SnowEffect(uint32_t seed) : random_(seed) {
    stop();
    // Placed in the art, the effect runs with its parameters as they are: the set-up comes with its first frame.
    setFrameScript(1, [this] {
        removeDesignChildren();
        if (!isSetUp()) runSetUp();
    });
}

// Joining its first stage, the effect takes the stage's size (a size requested before still comes on the next
// frame); its durations are counted in the frames of the stage it is on.
void SnowEffect::addedToStage() {
    const rt::StageSize& size = stage()->size();
    if (frameRate_ == 0) {
        if (state_.__width == state_._width) state_.__width = size.width;
        if (state_.__height == state_._height) state_.__height = size.height;
        state_._width = size.width;
        state_._height = size.height;
    }
    frameRate_ = size.frameRate;
    rt::MovieClip::addedToStage();
}

double SnowEffect::sizeFactor(int depth) { return 330.0 / (55 + 20 * depth); }

double SnowEffect::blurAt(int depth) const { return depth <= 6 ? blurCoeff * (14 - 2 * depth) : 2 * blurCoeff; }

void SnowEffect::setWind(double v) {
    state_.wind0 = wind_;
    state_.gravity0 = gravity_;
    state_.wind1 = v;
    state_.wgTweenCnt = wgTweenDur;
}

void SnowEffect::setGravity(double v) {
    state_.wind0 = wind_;
    state_.gravity0 = gravity_;
    state_.gravity1 = v;
    state_.wgTweenCnt = wgTweenDur;
}

void SnowEffect::setComponentInspectorSetting(bool inspecting) {
    if (!inspecting) runSetUp();
}

void SnowEffect::removeDesignChildren() {
    std::vector<rt::DisplayObject*> design;
    for (const auto& child : children())
        if (child.get() != background_ && child != flakes_) design.push_back(child.get());
    for (rt::DisplayObject* child : design) removeChild(child);
}

// Builds the background group and the 32 flake layers anew and starts the per-frame update.
void SnowEffect::runSetUp() {
    if (pictureLoader_) pictureLoader_->cancel();
    if (background_) removeChild(background_);
    if (flakes_) removeChild(flakes_.get());
    layers_.clear();
    loader_ = nullptr;
    picture_ = nullptr;
    snapshot_ = nullptr;
    snapshotWidth_ = snapshotHeight_ = 0;
    state_.transitionCnt = -1;

    background_ = addChild(std::make_shared<rt::DisplayObject>(), "background");
    bgLoader_ = background_->addChild(std::make_shared<rt::DisplayObject>(), "bgLoader");

    numOfFlakes = 1 + numOfFlakes / kLayerCount;
    std::vector<rt::SpriteSample> samples = resolveSamples();
    flakes_ = std::make_shared<rt::DisplayObject>();
    flakes_->setMouseEnabled(false);
    flakes_->setMouseChildren(false);
    for (int depth = 0; depth < kLayerCount; ++depth) addLayer(depth, samples);
    addChild(flakes_, "flakes");
    on(rt::EventType::EnterFrame, "snow", [this](const rt::Event&) { update(); });
}

std::vector<rt::SpriteSample> SnowEffect::resolveSamples() const {
    if (flakeSamples.empty()) return {defaultSample()};
    const rt::ArtLibrary* art = onStage() ? &runtime().art() : nullptr;
    std::vector<rt::SpriteSample> samples;
    for (const std::string& name : flakeSamples) samples.push_back(sampleNamed(name, art));
    return samples;
}

// One layer: a batch per sample, drawn once at the depth's scale and blur; flake i uses sample i modulo
// the number of samples, stands at a random place and drifts sideways by up to the depth's size factor.
void SnowEffect::addLayer(int depth, const std::vector<rt::SpriteSample>& samples) {
    Layer layer;
    layer.factor = sizeFactor(depth);
    auto group = std::make_shared<rt::DisplayObject>();
    for (const rt::SpriteSample& sample : samples) {
        auto batch = std::make_shared<rt::SpriteBatch>(sample, layer.factor / 6, blurAt(depth), kBlurQuality);
        batch->setCell(flakeCell(sample, blurAt(depth)));
        layer.batches.push_back(batch.get());
        group->addChild(std::move(batch));
    }
    layer.drifts.resize(samples.size());
    std::uniform_real_distribution<double> across(0, std::max(0.0, state_._width));
    std::uniform_real_distribution<double> down(0, std::max(0.0, state_._height)), unit(0, 1);
    for (int i = 0; i < numOfFlakes; ++i) {
        size_t s = static_cast<size_t>(i) % samples.size();
        float x = static_cast<float>(across(random_));
        float y = static_cast<float>(down(random_));
        layer.drifts[s].push_back(static_cast<float>(layer.factor * (2 * unit(random_) - 1)));
        layer.batches[s]->positions().push_back({x, y});
    }
    flakes_->addChild(std::move(group), "layer" + std::to_string(depth));
    layers_.push_back(std::move(layer));
}

void SnowEffect::update() {
    glide();
    double rx = 1, ry = 1;
    applyRequestedSize(rx, ry);
    fade();
    if (!flakesOnDisplay()) return;
    state_.ticker = 1 - state_.ticker;
    moveFlakes(rx, ry);
    countDownSlide();
}

// std::lerp lands exactly on the targets in the last frame and keeps a value that does not change as it is.
void SnowEffect::glide() {
    if (state_.wgTweenCnt <= 0) return;
    --state_.wgTweenCnt;
    double t = 1 - static_cast<double>(state_.wgTweenCnt) / wgTweenDur;
    wind_ = std::lerp(state_.wind0, state_.wind1, t);
    gravity_ = std::lerp(state_.gravity0, state_.gravity1, t);
}

void SnowEffect::applyRequestedSize(double& rx, double& ry) {
    SnowState& s = state_;
    if (s.__width == s._width && s.__height == s._height) return;
    // From a zero size there is nothing to stretch.
    rx = s._width != 0 ? s.__width / s._width : 1;
    ry = s._height != 0 ? s.__height / s._height : 1;
    s._width = s.__width;
    s._height = s.__height;
    if (picture_) fitPicture();
    if (s.transitionCnt >= 0) stretchSnapshot();
    s.ticker = 0;  // every layer moves in this frame, so that all of them are stretched
}

void SnowEffect::fade() {
    if (state_.transitionCnt < 0) return;
    double frames = frameRate_ * transitionDuration;
    loader_->setAlpha(frames > 0 ? 1 - state_.transitionCnt / frames : 1);
    --state_.transitionCnt;
}

void SnowEffect::moveFlakes(double rx, double ry) {
    for (int depth = 0; depth < kLayerCount; ++depth) {
        bool far = depth >= kNearLayers;
        if (far && state_.ticker != 1) continue;
        moveLayer(layers_[depth], far ? 2 : 1, rx, ry);
    }
}

// Moves a layer's flakes by `step` frames' worth, brings those that left back in through the top or the
// other side, and stretches them by the size change.
void SnowEffect::moveLayer(Layer& layer, double step, double rx, double ry) {
    const double dxw = layer.factor * wind_, dy = step * layer.factor * gravity_;
    const double w = state_._width, h = state_._height;
    for (size_t s = 0; s < layer.batches.size(); ++s) {
        std::vector<rt::SpritePosition>& positions = layer.batches[s]->positions();
        const std::vector<float>& drifts = layer.drifts[s];
        for (size_t i = 0; i < positions.size(); ++i) {
            double x = positions[i].x + step * (drifts[i] + dxw);
            double y = positions[i].y + dy;
            if (y > h) y = kWrapEdge;
            if (x > w)
                x = kWrapEdge;
            else if (x < kWrapEdge)
                x = w;
            positions[i] = {static_cast<float>(x * rx), static_cast<float>(y * ry)};
        }
    }
}

void SnowEffect::countDownSlide() {
    if (state_.loadCnt < 0)
        load();
    else
        --state_.loadCnt;
}

void SnowEffect::load(std::vector<SlideEntry> entries) {
    if (!isSetUp()) runSetUp();
    slides_ = std::move(entries);
    state_.loadId = 0;
    load();
}

void SnowEffect::load() {
    if (!isSetUp()) runSetUp();
    if (slides_.empty()) return;
    const SlideEntry& entry = slides_[state_.loadId];
    state_.loadId = (state_.loadId + 1) % static_cast<int>(slides_.size());
    loadEntry(entry);
}

void SnowEffect::loadEntry(const SlideEntry& entry) {
    std::optional<double> duration = numberIn(entry.duration);
    state_.loadCnt = framesOf(duration && *duration > kShortestDuration ? *duration : kDefaultDuration, frameRate_);
    if (std::optional<double> w = numberIn(entry.wind)) setWind(*w);
    if (std::optional<double> g = numberIn(entry.gravity)) setGravity(*g);
    if (loader_)
        takeSnapshot();
    else
        loader_ = background_->addChild(std::make_shared<rt::DisplayObject>(), "loader");
    // Pictures arrive on the runtime's clock; off stage there is none, and the entry is skipped.
    if (!onStage()) return;
    if (!pictureLoader_) pictureLoader_ = std::make_unique<rt::ImageLoader>(runtime().clock());
    pictureLoader_->load(
        entry.url, weak(), [this](const rt::LoadedImage& image) { pictureArrived(image); },
        [](const std::string& error) { std::cerr << "snow: " << error << "\n"; });
}

// The snapshot is a bitmap of the component's size in whole pixels: a new white one when there is none or
// the size changed, with what the loader shows drawn into it at the loader's fit; then the loader is
// emptied. After a failed load there is nothing to draw, and the bitmap keeps what it had.
void SnowEffect::takeSnapshot() {
    double w = std::floor(state_._width), h = std::floor(state_._height);
    if (!snapshot_ || w != snapshotWidth_ || h != snapshotHeight_) {
        while (bgLoader_->numChildren() > 0) bgLoader_->removeChild(bgLoader_->childAt(0));
        auto sheet = std::make_shared<rt::MovieClip>();
        sheet->graphics().fillRect({0, 0, w, h}, 0xFFFFFF);
        sheet->setMask(rt::Rect{0, 0, w, h});
        snapshot_ = static_cast<rt::MovieClip*>(bgLoader_->addChild(std::move(sheet), "bitmap"));
        snapshotWidth_ = w;
        snapshotHeight_ = h;
    }
    if (picture_) {
        // A fitted picture covers the whole bitmap, so it replaces whatever was drawn before it.
        while (snapshot_->numChildren() > 0) snapshot_->removeChild(snapshot_->childAt(0));
        auto still = std::make_shared<rt::Picture>(picture_->file(), picture_->width(), picture_->height());
        still->setPosition(picture_->x(), picture_->y());
        still->setScaleX(picture_->scaleX());
        still->setScaleY(picture_->scaleY());
        snapshot_->addChild(std::move(still), "still");
        loader_->removeChild(picture_);
        picture_ = nullptr;
    }
    bgLoader_->setScale(1);
}

// The renderer draws bitmap pictures smoothed, so a PNG needs nothing more than an SVG.
void SnowEffect::pictureArrived(const rt::LoadedImage& image) {
    if (!flakesOnDisplay()) addChild(flakes_, "flakes");
    auto shown = std::make_shared<rt::Picture>(image.path, image.width, image.height);
    picture_ = shown.get();
    loader_->addChild(std::move(shown), "picture");
    loader_->setAlpha(0);
    state_.transitionCnt = std::max(0, framesOf(transitionDuration, frameRate_));
    fitPicture();
}

// Scaled to cover the whole component, keeping its proportions, and centred.
void SnowEffect::fitPicture() {
    double s = std::max(state_._width / picture_->width(), state_._height / picture_->height());
    picture_->setScale(s);
    picture_->setPosition((state_._width - picture_->width() * s) / 2, (state_._height - picture_->height() * s) / 2);
}

void SnowEffect::stretchSnapshot() {
    if (snapshotWidth_ <= 0 || snapshotHeight_ <= 0) return;
    bgLoader_->setScaleX(state_._width / snapshotWidth_);
    bgLoader_->setScaleY(state_._height / snapshotHeight_);
}

}  // namespace game
