#include "runtime/stage.h"

#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

namespace rt {

Stage::Stage(Runtime& runtime, StageSize size) : runtime_(runtime), size_(size) {
    stageIfRoot_ = this;
    setName("stage");
}

MovieClip* Stage::mainTimeline() const { return dynamic_cast<MovieClip*>(childAt(0)); }

namespace {

/// Pictures only draw; the clip holding them takes their touches.
bool canBeTarget(const DisplayObject& o) { return dynamic_cast<const Picture*>(&o) == nullptr; }

/// Who receives a touch that lands on what `leaf` draws, or null when the touch passes through.
DisplayObject* resolveTarget(DisplayObject& leaf, const Stage& stage) {
    std::vector<DisplayObject*> chain;  // leaf up to (not including) the stage
    for (DisplayObject* o = &leaf; o && o != &stage; o = o->parent()) chain.push_back(o);
    // An ancestor that keeps its children's touches takes them as its own, or lets them through.
    for (size_t i = chain.size(); i-- > 1;)
        if (!chain[i]->mouseChildren()) return chain[i]->mouseEnabled() ? chain[i] : nullptr;
    for (DisplayObject* o : chain)
        if (canBeTarget(*o) && o->mouseEnabled()) return o;
    return nullptr;
}

/// The topmost receiver at stage point `p` within `obj`, whose parent maps to the stage by `parentToStage`.
DisplayObject* search(DisplayObject& obj, Point p, const Matrix& parentToStage, const Stage& stage) {
    if (!obj.visible()) return nullptr;
    Matrix toStage = parentToStage * obj.localMatrix();
    // A flattened transform (a scale of 0) shows nothing, so nothing in it can be hit.
    if (!toStage.invertible()) return nullptr;
    Point local = toStage.inverted().apply(p);
    if (obj.mask() && !obj.mask()->contains(local)) return nullptr;
    const auto& kids = obj.children();
    for (size_t i = kids.size(); i-- > 0;)
        if (DisplayObject* t = search(*kids[i], p, toStage, stage)) return t;
    if (&obj != &stage && obj.ownContentBounds().contains(local)) return resolveTarget(obj, stage);
    return nullptr;
}

void collectPlaying(DisplayObject& obj, std::vector<Stage::PlayingClip>& out) {
    if (auto* clip = dynamic_cast<MovieClip*>(&obj); clip && clip->playing()) out.push_back({obj.weak(), clip});
    for (const auto& c : obj.children()) collectPlaying(*c, out);
}

void collectListening(DisplayObject& obj, EventType type, std::vector<std::weak_ptr<DisplayObject>>& out) {
    if (obj.hasListeners(type)) out.push_back(obj.weak());
    for (const auto& c : obj.children()) collectListening(*c, type, out);
}

}  // namespace

DisplayObject* Stage::hitTarget(Point p) const {
    return search(const_cast<Stage&>(*this), p, Matrix{}, *this);
}

DisplayObject* Stage::buttonOf(DisplayObject* target) {
    for (DisplayObject* o = target; o; o = o->parent())
        if (o->buttonMode()) return o;
    return nullptr;
}

bool Stage::handCursor() const {
    if (hand_.valid && hand_.pointer.x == pointer_.x && hand_.pointer.y == pointer_.y &&
        hand_.revision == layoutRevision_ && hand_.touchRevision == touchRevision_)
        return hand_.hand;
    const bool hand = buttonOf(hitTarget(pointer_)) != nullptr;
    hand_ = {pointer_, layoutRevision_, touchRevision_, hand, true};
    return hand;
}

void Stage::dispatchBubbling(EventType type, DisplayObject* target, Point p) {
    // The path is fixed before any listener runs, and kept alive while they run.
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->shared_from_this());
    if (path.empty() || path.back().get() != this) path.push_back(shared_from_this());
    Event e{.type = type, .target = target, .stagePoint = p};
    for (const auto& o : path) {
        o->notify(e);
        if (e.stopped) break;
    }
}

DisplayObject* Stage::pressAt(Point p) {
    pointer_ = p;
    DisplayObject* target = hitTarget(p);
    DisplayObject* receiver = target ? target : this;
    pressed_ = receiver->weak();
    releaseHeld();
    if (DisplayObject* button = buttonOf(target)) {
        button->setHeld(true);
        held_ = button->weak();
    }
    auto* field = dynamic_cast<TextField*>(target);
    setFocus(field && field->editable() ? field : nullptr);
    dispatchBubbling(EventType::TouchDown, receiver, p);
    return target;
}

void Stage::releaseHeld() {
    if (auto button = held_.lock()) button->setHeld(false);
    held_.reset();
}

DisplayObject* Stage::moveTo(Point p) {
    pointer_ = p;
    DisplayObject* target = hitTarget(p);
    dispatchBubbling(EventType::PointerMove, target ? target : this, p);
    return target;
}

DisplayObject* Stage::releaseAt(Point p) {
    pointer_ = p;
    DisplayObject* target = hitTarget(p);
    DisplayObject* receiver = target ? target : this;
    auto keep = receiver->shared_from_this();
    bool sameAsPressed = pressed_.lock().get() == receiver;
    pressed_.reset();
    releaseHeld();
    dispatchBubbling(EventType::TouchUp, receiver, p);
    // Listeners of the release may have taken the object off the stage.
    if (sameAsPressed && (receiver == this || receiver->stage() == this))
        dispatchBubbling(EventType::Click, receiver, p);
    return target;
}

void Stage::keyPressed(const std::string& key) {
    Event e{.type = EventType::Key, .target = this, .stagePoint = pointer_, .key = key};
    notify(e);
}

void Stage::raise(EventType type) {
    Event e{.type = type, .target = this, .stagePoint = pointer_};
    notify(e);
}

TextField* Stage::focus() const {
    auto f = focus_.lock();
    auto* field = dynamic_cast<TextField*>(f.get());
    return field && field->stage() == this ? field : nullptr;
}

void Stage::setFocus(TextField* field) {
    if (field) focus_ = field->weak();
    else focus_.reset();
    bumpRevision();  // the caret shows or hides
}

void Stage::gatherTickLists() {
    if (playingStale_) {
        playingStale_ = false;
        playing_.clear();
        collectPlaying(*this, playing_);
    }
    if (listeningStale_) {
        listeningStale_ = false;
        listening_.clear();
        collectListening(*this, EventType::EnterFrame, listening_);
    }
}

bool Stage::tickIdle() {
    gatherTickLists();
    for (const PlayingClip& p : playing_)
        if (!p.weak.expired() && p.clip->stage() == this && p.clip->playing() && p.clip->totalFrames() > 1) return false;
    for (const auto& weak : listening_) {
        auto obj = weak.lock();
        if (obj && obj->stage() == this && obj->hasListeners(EventType::EnterFrame)) return false;
    }
    return true;
}

void Stage::tick() {
    // Clips started or placed during this tick play from the next one, as they were not gathered;
    // listeners added while the clips advance run in this tick, as they are gathered after.
    if (playingStale_) {
        playingStale_ = false;
        playing_.clear();
        collectPlaying(*this, playing_);
    }
    // A clip that still lives is advanced through its plain pointer, without taking a share of it for the
    // step: the clip holds itself alive while it enters a frame.
    for (size_t i = 0; i < playing_.size(); ++i) {
        const PlayingClip& p = playing_[i];
        if (p.weak.expired() || p.clip->stage() != this) continue;
        p.clip->advance();
    }
    if (listeningStale_) {
        listeningStale_ = false;
        listening_.clear();
        collectListening(*this, EventType::EnterFrame, listening_);
    }
    for (size_t i = 0; i < listening_.size(); ++i) {
        auto obj = listening_[i].lock();
        if (!obj || obj->stage() != this) continue;
        Event e{.type = EventType::EnterFrame, .target = obj.get(), .stagePoint = pointer_};
        obj->notify(e);
    }
}

void Stage::textChanged(const DisplayObject& field) {
    ++revision_;
    for (ChangedText& c : changedTexts_)
        if (c.field == &field) {
            c.revision = revision_;
            return;
        }
    changedTexts_.push_back({&field, revision_});
}

}  // namespace rt
