// Timeline clips: frames numbered from 1, optional labels, a script per frame
// registered by code, and children placed by the art over frame spans.
//
// Entering a frame first builds the children placed on it (keeping those that
// stay placed, destroying those whose span ends), then runs the frame's script,
// then the first-frame scripts of the newly built children in stacking order,
// depth first. A goto inside a script enters the target frame before it returns.
// Scripts run only on the stage: a clip made by code, or sent to a frame while
// off it, runs the script of the frame it shows (and its new children's) when it
// joins the stage. A clip sent to a frame during a tick is not advanced again in
// that tick, so the frame it was sent to is shown before it plays on.
//
// Code that knows which frames a clip may show next (a screen's neighbours, a
// hotspot's close-up) says so with expectFrames(); the renderer then
// rasterises the pictures placed on them in idle time, before they are shown.
// The expectation lives on the clip and ends with it.
//
//   class Door : public rt::MovieClip {
//   public:
//       Door() { setFrameScript(1, [this] { stop(); }); }
//   };
//   registry.add<Door>("Symbol5_503");
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/graphics.h"

namespace rt {

struct ClipDef;
class ArtLibrary;
class ClipRegistry;

class MovieClip : public DisplayObject {
public:
    MovieClip() = default;

    /// Gives the clip its timeline and builds its first frame's children (no scripts run yet).
    void setDefinition(const ClipDef& def, const ArtLibrary& art, const ClipRegistry& registry);
    /// A new clip of a symbol from the art, of the class registered for it, its first frame built.
    static std::shared_ptr<MovieClip> create(const std::string& symbol, const ArtLibrary& art,
                                             const ClipRegistry& registry);
    const ClipDef* definition() const { return def_; }

    void stop() { playing_ = false; }
    void play();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    /// Both stop; held at the first and the last frame.
    void nextFrame();
    void prevFrame();
    int currentFrame() const { return frame_; }
    /// Label of the current frame or of the nearest labelled frame before it; empty if none.
    std::string currentLabel() const;
    int totalFrames() const;
    bool playing() const { return playing_; }
    /// True when the clip looped from its last frame to frame 1 since it last started playing.
    bool loopedSincePlay() const { return looped_; }

    /// The frames this clip may go to next, whose pictures are rasterised ahead; replaces earlier ones.
    void expectFrames(std::vector<int> frames);
    /// The same by label; an unknown label is reported on stderr and left out.
    void expectFrames(const std::vector<std::string>& labels);
    const std::vector<int>& expectedFrames() const { return expected_; }

    /// Registers the script of a frame; code does this in its constructor.
    void setFrameScript(int frame, std::function<void()> script);

    /// Vector lines drawn by code into this clip.
    Graphics& graphics() { markRepainted(); return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rect ownContentBounds() const override;

    /// Moves a playing clip on by one frame (looping); called by the stage once per tick.
    void advance();
    /// Runs the script of the frame shown if it has not run yet (a new clip, or one sent to a frame
    /// off the stage), then its new children's.
    void runPendingScripts();
    void addedToStage() override;

private:
    /// Starts playing, telling the stage, whose tick then visits this clip.
    void startPlaying();
    void enterFrame(int frame);
    void buildChildren(int frame);
    std::shared_ptr<DisplayObject> makeChild(int placementIndex, int frame);
    void runFrameScript(int frame);
    void runScriptsAfterEntering(std::vector<std::weak_ptr<DisplayObject>> built);
    int frameOf(const std::string& label) const;
    /// The stage's tick count, or -1 off the stage.
    long long currentTick() const;

    const ClipDef* def_ = nullptr;
    const ArtLibrary* art_ = nullptr;
    const ClipRegistry* registry_ = nullptr;
    std::map<int, std::function<void()>> scripts_;
    int frame_ = 0;  // 0 until the first frame was entered
    bool playing_ = true;
    bool looped_ = false;
    bool scriptPending_ = false;
    bool building_ = false;          // children being built: their scripts wait for this clip's
    long long enteredOnTick_ = -1;   // the tick in which a frame was last entered
    std::vector<std::weak_ptr<DisplayObject>> newChildren_;
    std::vector<int> expected_;
    Graphics graphics_;
};

}  // namespace rt
