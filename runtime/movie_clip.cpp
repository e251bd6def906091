/*
 * Drives a clip along its timeline. After setDefinition() has built frame 1, each change of frame
 * goes through enterFrame(), which records the frame and tick, lets buildChildren() bring the
 * placed children in line, then calls runPendingScripts() for the frame's script and those of the
 * new children. scriptPending_ and newChildren_ carry this outstanding work, so off the stage it
 * stays until addedToStage() picks it up. The definition, art and registry are kept as plain
 * pointers and must outlive the clip.
 */
#include "runtime/movie_clip.h"

#include <algorithm>
#include <iostream>

#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace rt {

std::shared_ptr<MovieClip> MovieClip::create(const std::string& symbol, const ArtLibrary& art,
                                             const ClipRegistry& registry) {
    const ClipDef& def = art.clip(symbol);
    std::shared_ptr<MovieClip> clip = registry.create(def.className);
    clip->setDefinition(def, art, registry);
    return clip;
}

void MovieClip::setDefinition(const ClipDef& def, const ArtLibrary& art, const ClipRegistry& registry) {
    def_ = &def;
    art_ = &art;
    registry_ = &registry;
    setClassName(def.className);
    frame_ = 1;
    looped_ = false;
    if (def.autoplay) startPlaying();
    else playing_ = false;
    buildChildren(1);
    // Set by hand because frame 1 is not reached through enterFrame() here; without it the first
    // frame's script would not run when the clip joins the stage.
    scriptPending_ = true;
}

int MovieClip::totalFrames() const { return def_ ? def_->totalFrames : 1; }

std::string MovieClip::currentLabel() const {
    const std::string* l = def_ ? def_->currentLabel(frame_) : nullptr;
    return l ? *l : std::string();
}

void MovieClip::expectFrames(std::vector<int> frames) {
    // Frames outside the timeline are dropped first, so the comparison below sees the list as it
    // would be stored and an unchanged expectation raises no mark.
    std::erase_if(frames, [this](int f) { return f < 1 || f > totalFrames(); });
    if (frames == expected_) return;
    expected_ = std::move(frames);
    markExpectationChanged();
}

void MovieClip::expectFrames(const std::vector<std::string>& labels) {
    std::vector<int> frames;
    for (const std::string& label : labels)
        if (int f = frameOf(label)) frames.push_back(f);
    expectFrames(std::move(frames));
}

void MovieClip::setFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

int MovieClip::frameOf(const std::string& label) const {
    if (auto f = def_ ? def_->frameOfLabel(label) : std::nullopt) return *f;
    std::cerr << "clip " << name() << " (" << className() << "): no frame labelled \"" << label << "\"\n";
    return 0;
}

void MovieClip::startPlaying() {
    if (playing_) return;
    playing_ = true;
    if (Stage* s = stage()) s->playingChanged();
}

void MovieClip::play() {
    // Only a stopped clip clears looped_; play() on a running one keeps it.
    if (!playing_) looped_ = false;
    startPlaying();
}

void MovieClip::gotoAndStop(int frame) {
    // Cleared before the frame is entered, so a play() in that frame's script still takes effect
    // afterwards.
    playing_ = false;
    enterFrame(std::clamp(frame, 1, totalFrames()));
}

// The target is clamped: on a 10-frame clip, 99 enters frame 10. Playing starts before the frame's
// script runs, so a stop() in that script holds.
void MovieClip::gotoAndPlay(int frame) {
    startPlaying();
    looped_ = false;
    enterFrame(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoAndStop(const std::string& label) {
    if (int f = frameOf(label)) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    if (int f = frameOf(label)) gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    playing_ = false;
    if (frame_ < totalFrames()) enterFrame(frame_ + 1);
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (frame_ > 1) enterFrame(frame_ - 1);
}

long long MovieClip::currentTick() const {
    Stage* s = stage();
    return s ? static_cast<long long>(s->owner().frameCount()) : -1;
}

void MovieClip::advance() {
    if (!playing_) return;
    // Sent to a frame by a script earlier in this tick: that frame shows first.
    if (enteredOnTick_ == currentTick()) return;
    // A one-frame clip computes 2, wraps to 1 and sets looped_, yet enterFrame() returns at once
    // because the frame is unchanged, so its script is not repeated.
    int next = frame_ + 1;
    if (next > totalFrames()) {
        next = 1;
        looped_ = true;
    }
    enterFrame(next);
}

void MovieClip::enterFrame(int frame) {
    if (frame == frame_ || !def_) return;
    auto self = shared_from_this();  // a script may remove this clip from the tree
    frame_ = frame;
    enteredOnTick_ = currentTick();
    markChanged();
    buildChildren(frame);
    // Off the stage the script of the frame now shown waits, with the new children's, until
    // the clip joins the stage; a script still waiting from an earlier frame is moot.
    scriptPending_ = true;
    runPendingScripts();
}

void MovieClip::addedToStage() {
    // A clip that its parent's timeline builds runs its scripts after the parent's frame script.
    if (auto* builder = dynamic_cast<MovieClip*>(parent()); builder && builder->building_) return;
    // The script may drop the last other reference, and the base class call below still needs the
    // object.
    auto self = shared_from_this();
    runPendingScripts();
    DisplayObject::addedToStage();
}

void MovieClip::runPendingScripts() {
    if (!scriptPending_ || !onStage()) return;
    // Nothing to run (the common case of a clip playing on): no need to hold this clip alive.
    if (newChildren_.empty() && !scripts_.count(frame_)) {
        scriptPending_ = false;
        return;
    }
    auto self = shared_from_this();
    // Flag and list are emptied before the script runs: a goto inside it fills them again for its
    // target frame and finishes that work before returning here.
    scriptPending_ = false;
    std::vector<std::weak_ptr<DisplayObject>> built = std::move(newChildren_);
    newChildren_.clear();
    runFrameScript(frame_);
    runScriptsAfterEntering(std::move(built));
}

void MovieClip::runFrameScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    auto script = it->second;  // a copy: the script may replace itself
    script();
}

void MovieClip::runScriptsAfterEntering(std::vector<std::weak_ptr<DisplayObject>> built) {
    for (const auto& w : built) {
        auto c = w.lock();
        if (!c || c->parent() != this) continue;  // gone, or moved away by a script
        if (auto* clip = dynamic_cast<MovieClip*>(c.get())) clip->runPendingScripts();
    }
}

void MovieClip::buildChildren(int frame) {
    // While this is set, addedToStage() of a child clip returns early, leaving its script to
    // runScriptsAfterEntering().
    building_ = true;
    const auto& placements = def_->placements;
    // Children whose span does not hold this frame leave; the others keep their identity.
    std::vector<DisplayObject*> leaving;
    for (const auto& c : children())
        if (int index = c->placementIndex(); index >= 0) {
            const Placement& p = placements[static_cast<size_t>(index)];
            if (frame < p.from || frame > p.to) leaving.push_back(c.get());
        }
    // Removal waits until the walk over children() is finished, because it changes that list.
    for (DisplayObject* c : leaving) removeChild(c);

    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (frame < p.from || frame > p.to) continue;
        DisplayObject* existing = nullptr;
        // Taking the place of the first child with a higher placement index keeps stacking in
        // placement order: with indices 0 and 2 present, placement 1 goes in at position 1. It
        // stays -1 when there is none.
        int insertAt = -1;
        for (int k = 0; k < numChildren(); ++k) {
            const int index = childAt(k)->placementIndex();
            if (index < 0) continue;
            if (index == static_cast<int>(i)) existing = childAt(k);
            if (index > static_cast<int>(i) && insertAt < 0) insertAt = k;
        }
        if (existing) {
            if (p.animated() && !existing->movedByCode()) {
                Keyframe k = p.at(frame);
                existing->applyTimelineTransform(k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
            }
            continue;
        }
        auto made = makeChild(static_cast<int>(i), frame);
        addChild(made, p.name, insertAt);
        newChildren_.push_back(made);
    }
    building_ = false;
}

std::shared_ptr<DisplayObject> MovieClip::makeChild(int placementIndex, int frame) {
    const Placement& p = def_->placements[static_cast<size_t>(placementIndex)];
    std::shared_ptr<DisplayObject> obj;
    switch (p.kind) {
    case Placement::Kind::Clip:
        obj = MovieClip::create(p.symbol, *art_, *registry_);
        break;
    case Placement::Kind::Picture:
        obj = std::make_shared<Picture>(p.picture, p.pictureWidth, p.pictureHeight, p.origin);
        break;
    case Placement::Kind::Text: {
        auto field = std::make_shared<TextField>(p.text);
        field->setText(p.initialText);
        field->setEditable(p.editable);
        obj = field;
        break;
    }
    }
    obj->setPlacementIndex(placementIndex);
    // Posed for the frame being entered, not the start of the span, since a goto can land in the
    // middle of it.
    Keyframe k = p.at(frame);
    obj->applyTimelineTransform(k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
    if (!p.visible) obj->setVisible(false);
    if (p.mask) obj->setMask(p.mask);
    return obj;
}

// Covers only the lines drawn by code; children are not included.
Rect MovieClip::ownContentBounds() const { return graphics_.bounds(); }

}  // namespace rt
