// The runtime: the clock, the tweens, the stage with its main timeline, the
// art and the device facilities, tied together. Frames are clock events, one
// every 1000 / frame rate ms of the stage the front end gives, so frames,
// timers, delayed calls and tweens run in one time order.
//
//   rt::Runtime runtime(art, registry, platform, {.width = 800, .height = 480, .frameRate = 30});
//   runtime.start("Main");         // builds the main timeline and enters its frame 1
//   runtime.input().push({...});   // touches, keys, lifecycle notices
//   runtime.advance(1000);         // one simulated second: 30 frames, timers, tweens
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/clock.h"
#include "runtime/input_queue.h"
#include "runtime/platform.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace rt {

class ArtLibrary;
class ClipRegistry;
class MovieClip;

/// Overlap test between two objects' drawn pixels; the renderer provides the real one.
using PixelOverlapTest = std::function<bool(const DisplayObject&, const DisplayObject&)>;

class Runtime {
public:
    /// The stage is `stage` in size and frame rate; throws std::invalid_argument unless all three are positive.
    Runtime(const ArtLibrary& art, const ClipRegistry& registry, Platform platform, StageSize stage);
    ~Runtime();

    /// Creates the main timeline of class `rootClass` on the stage and enters its frame 1.
    MovieClip& start(const std::string& rootClass);

    Clock& clock() { return clock_; }
    Tweener& tweens() { return tweens_; }
    Stage& stage() { return *stage_; }
    const ArtLibrary& art() const { return art_; }
    const ClipRegistry& registry() const { return registry_; }
    Platform& platform() { return platform_; }
    InputQueue& input() { return input_; }

    /// Takes every queued input event now.
    void processInput();
    /// Moves the clock on by `ms`, taking queued input first.
    void advance(double ms);
    /// True when a frame now would change nothing: no clip on the stage plays through frames, no
    /// EnterFrame listener waits and no tween runs. A front end may then sleep until nextEventDue().
    bool framesIdle() { return !tweens_.busy() && stage_->tickIdle(); }
    /// Time of the clock's next due event other than a frame; negative when there is none.
    double nextEventDue() const { return clock_.nextDue(frameTimer_); }
    /// Frames run since the start.
    uint64_t frameCount() const { return frames_; }
    bool quitRequested() const { return quit_; }

    /// Bounding-box overlap in stage space.
    static bool boundsOverlap(const DisplayObject& a, const DisplayObject& b);
    /// Pixel-accurate overlap; falls back to bounds until a renderer sets the test.
    bool pixelOverlap(const DisplayObject& a, const DisplayObject& b) const;
    void setPixelOverlapTest(PixelOverlapTest test) { pixelTest_ = std::move(test); }
    /// Called after every frame's tick and tweens (a front end that draws each frame, a bench).
    void setAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }
    /// Called wherever the content can have changed: after every frame, after input is taken and after
    /// the clock moved. Unlike an EnterFrame listener it keeps no frame running, so a front end still
    /// rests while nothing moves.
    void setAfterStep(std::function<void()> hook) { afterStep_ = std::move(hook); }

private:
    void frame();
    const ArtLibrary& art_;
    const ClipRegistry& registry_;
    Platform platform_;
    Clock clock_;
    Tweener tweens_{clock_};
    std::shared_ptr<Stage> stage_;
    InputQueue input_;
    PixelOverlapTest pixelTest_;
    std::function<void()> afterFrame_;
    std::function<void()> afterStep_;
    TimerHandle frameTimer_;
    uint64_t frames_ = 0;
    bool quit_ = false;
};

}  // namespace rt
