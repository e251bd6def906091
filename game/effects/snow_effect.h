// SnowEffect: falling snow in 32 depth layers in front of an optional slide
// show of pictures. Near layers have large, strongly blurred, fast flakes; far
// layers small, lightly blurred, slow ones, moved every second frame with a
// doubled step. Wind and gravity glide to new values over 72 frames.
//
//   auto snow = std::make_shared<game::SnowEffect>();
//   screen.addChild(snow, "snow");
//   snow->numOfFlakes = 500;
//   snow->setComponentInspectorSetting(false);   // set-up: builds the layers, starts the update
//   snow->setWind(2);                            // glides there over 72 frames
//   snow->load({{.url = "file:///pictures/beach.png", .duration = "8", .gravity = "0.8"}});
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/image_loader.h"
#include "runtime/movie_clip.h"
#include "runtime/sprite_batch.h"

namespace game {

/// One picture of a slide show. Attributes are texts as given; a missing or non-numeric one is ignored.
struct SlideEntry {
    std::string url;
    std::optional<std::string> duration;  ///< seconds to show it; 3 or less, or not a number: 10
    std::optional<std::string> wind;      ///< new wind, glided to
    std::optional<std::string> gravity;   ///< new gravity, glided to
};

/// What the effect keeps from frame to frame, readable for checks.
struct SnowState {
    double _width = 0, _height = 0;    ///< current size
    double __width = 0, __height = 0;  ///< requested size, applied on the next frame
    int ticker = 0;                    ///< flips every frame; far layers move when it is 1
    double wind0 = 0, gravity0 = 0.4;  ///< where the running glide started
    double wind1 = 0, gravity1 = 0.4;  ///< where it ends
    int wgTweenCnt = 0;                ///< frames left of the glide
    int loadId = 0;                    ///< index of the next slide-show entry
    int loadCnt = 0;                   ///< frames left before the next picture is loaded
    int transitionCnt = -1;            ///< frames left of the fade; -1 when none runs
};

class SnowEffect : public rt::MovieClip {
public:
    static constexpr int kLayerCount = 32;
    /// Layers 0 to 7 move every frame; the others every second frame, twice as far.
    static constexpr int kNearLayers = 8;
    static constexpr int wgTweenDur = 72;
    /// Where a flake that leaves through the bottom or the right comes back in.
    static constexpr float kWrapEdge = -16;

    /// Seeded from the device's random source.
    SnowEffect();
    /// Seeded for repeatable flakes.
    explicit SnowEffect(uint32_t seed);

    // Parameters, set before the set-up.
    int numOfFlakes = 1000;                ///< wanted in all; the set-up replaces it by the count per layer
    double blurCoeff = 0.4;
    double transitionDuration = 2;         ///< seconds of a new picture's fade-in
    std::vector<std::string> flakeSamples; ///< picture files below art/pictures; empty: a white circle

    double wind() const { return wind_; }
    double gravity() const { return gravity_; }
    /// Both start a glide from the current values to the new one.
    void setWind(double v);
    void setGravity(double v);
    double width() const { return state_._width; }
    double height() const { return state_._height; }
    /// Requests a new size, applied on the next frame: flakes and picture are stretched to it.
    void setWidth(double w) { state_.__width = w; }
    void setHeight(double h) { state_.__height = h; }
    /// False runs the set-up (again, each time); true does nothing.
    void setComponentInspectorSetting(bool inspecting);
    /// Takes the stage's size on the first stage it joins, and the frame rate of every stage it joins.
    void addedToStage() override;

    /// Starts or replaces the slide show with `entries` and loads the first; runs the set-up first if needed.
    void load(std::vector<SlideEntry> entries);
    /// Loads the next entry of the current slide show, if there is one.
    void load();

    /// Size factor of a depth: 330 / (55 + 20 d); flakes are drawn at a sixth of it.
    static double sizeFactor(int depth);
    /// Blur of a depth's flakes.
    double blurAt(int depth) const;

    // For checks.
    const SnowState& state() const { return state_; }
    bool isSetUp() const { return flakes_ != nullptr; }
    /// The flakes of one layer drawn from one sample.
    rt::SpriteBatch& flakes(int depth, int sample = 0) { return *layers_.at(depth).batches.at(sample); }
    /// Per-flake horizontal drifts, in the order of flakes(depth, sample).positions().
    const std::vector<float>& drifts(int depth, int sample = 0) const { return layers_.at(depth).drifts.at(sample); }
    /// The still picture of the previous slide.
    const rt::DisplayObject* bgLoader() const { return bgLoader_; }
    /// The loader's display: the current slide picture fades in on it.
    const rt::DisplayObject* loader() const { return loader_; }

private:
    struct Layer {
        double factor = 1;
        std::vector<rt::SpriteBatch*> batches;    // one per sample
        std::vector<std::vector<float>> drifts;  // per batch, per flake
    };

    void removeDesignChildren();
    void runSetUp();
    std::vector<rt::SpriteSample> resolveSamples() const;
    void addLayer(int depth, const std::vector<rt::SpriteSample>& samples);
    void update();
    void glide();
    void applyRequestedSize(double& rx, double& ry);
    void fade();
    bool flakesOnDisplay() const { return flakes_ && flakes_->parent() == this; }
    void moveFlakes(double rx, double ry);
    void moveLayer(Layer& layer, double step, double rx, double ry);
    void countDownSlide();
    void loadEntry(const SlideEntry& entry);
    void takeSnapshot();
    void pictureArrived(const rt::LoadedImage& image);
    void fitPicture();
    void stretchSnapshot();

    std::mt19937 random_;
    SnowState state_;
    double wind_ = 0, gravity_ = 0.4;
    double frameRate_ = 0;  // the frames a second of the stage it is on; 0 until it first joins one
    std::vector<Layer> layers_;
    rt::DisplayObject* background_ = nullptr;  // bgLoader_, then loader_
    rt::DisplayObject* bgLoader_ = nullptr;
    rt::DisplayObject* loader_ = nullptr;      // made by the first load
    rt::Picture* picture_ = nullptr;           // on loader_ while a picture is shown
    std::shared_ptr<rt::DisplayObject> flakes_;  // the 32 layers; kept to be put back on display
    rt::MovieClip* snapshot_ = nullptr;         // the white bitmap on bgLoader_, once a second picture loads
    double snapshotWidth_ = 0, snapshotHeight_ = 0;
    std::vector<SlideEntry> slides_;
    std::unique_ptr<rt::ImageLoader> pictureLoader_;
};

}  // namespace game
