/*
 * Keeps the display tree linked, works out positions and bounds in it, and tells the stage when
 * something changes. Children are owned through shared pointers while the parent link is a raw
 * pointer, so adding and removing must update both sides. An object finds its stage by climbing to
 * the root; off stage the same setters store their values and notify nobody. Matrices and bounds
 * are computed on each request from the current fields, so there is no cached geometry to refresh.
 */
#include "runtime/display_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace rt {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

DisplayObject* DisplayObject::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

DisplayObject* DisplayObject::child(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

DisplayObject* DisplayObject::addChild(std::shared_ptr<DisplayObject> c, std::string name, int index) {
    if (!c) return nullptr;
    // Removal from the old parent comes before the index is resolved, so when that parent is this
    // object, the index counts the siblings without the child.
    if (c->parent_) {
        auto keep = c;
        c->parent_->removeChild(c.get());
    }
    if (!name.empty()) c->name_ = std::move(name);
    if (c->name_.empty()) {
        // Generated names stay unique among the siblings.
        do c->name_ = "instance" + std::to_string(nextGeneratedName());
        while (child(c->name_));
    }
    c->parent_ = this;
    // With three children, both -1 and 7 become 3, the top.
    if (index < 0 || index > numChildren()) index = numChildren();
    children_.insert(children_.begin() + index, c);
    markChanged();
    if (Stage* s = stage()) {
        s->treeChanged();
        // Runs last, when the child is fully linked, because scripts may look at the tree. The
        // pointer held by this call keeps the child alive even if its script removes it.
        c->addedToStage();
    }
    return c.get();
}

void DisplayObject::addedToStage() {
    // A script run below may change this object's children: walk a snapshot.
    std::vector<std::weak_ptr<DisplayObject>> kids;
    for (const auto& k : children_) kids.push_back(k);
    for (const auto& w : kids)
        if (auto k = w.lock(); k && k->parent_ == this) k->addedToStage();
}

// Children are told before their parent. The loop walks the live list, so a destroyed() override
// must not change the child list of an ancestor in the removed subtree.
static void notifyDestroyedTree(DisplayObject& obj) {
    for (const auto& c : obj.children()) notifyDestroyedTree(*c);
    obj.destroyed();
}

void DisplayObject::removeChild(DisplayObject* c) {
    auto it = std::find_if(children_.begin(), children_.end(), [c](const auto& p) { return p.get() == c; });
    if (it == children_.end()) return;
    std::shared_ptr<DisplayObject> keep = *it;  // lives until this call ends
    markChanged();
    children_.erase(it);
    // The link is cut before the notification, so stage() is null inside destroyed() and runtime()
    // would throw there.
    keep->parent_ = nullptr;
    notifyDestroyedTree(*keep);
}

int DisplayObject::childIndex(const DisplayObject* c) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[static_cast<size_t>(i)].get() == c) return i;
    return -1;
}

void DisplayObject::setChildIndex(DisplayObject* c, int index) {
    int from = childIndex(c);
    if (from < 0) return;
    // The child was found, so there is at least one and the upper bound cannot fall below zero.
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    auto keep = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    // The index is the final position, counted after the erase: moving A to 2 in A, B, C, D leaves
    // B, C, D and then gives B, C, A, D.
    children_.insert(children_.begin() + index, keep);
    markChanged();
    if (Stage* s = stage()) s->treeChanged();  // the stacking order, which the tick follows, changed
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->stageIfRoot_;
}

Runtime& DisplayObject::runtime() const {
    Stage* s = stage();
    if (!s) throw std::logic_error("runtime() used on an object that is not on stage: " + name_);
    return s->owner();
}

MovieClip* DisplayObject::root() const {
    Stage* s = stage();
    return s ? s->mainTimeline() : nullptr;
}

void DisplayObject::markChanged() const {
    if (Stage* s = stage()) s->bumpRevision();
}

void DisplayObject::markRepainted() const {
    if (Stage* s = stage()) s->bumpRevisionKeepingPictures();
}

void DisplayObject::setMouseEnabled(bool v) {
    mouseEnabled_ = v;
    if (Stage* s = stage()) s->touchSettingsChanged();
}

void DisplayObject::setMouseChildren(bool v) {
    mouseChildren_ = v;
    if (Stage* s = stage()) s->touchSettingsChanged();
}

void DisplayObject::setButtonMode(bool v) {
    buttonMode_ = v;
    if (Stage* s = stage()) s->touchSettingsChanged();
}

// The flag is set even when the value stays the same, so writing the current position is enough to
// take the object from the timeline. Position and alpha only repaint; scale and rotation below use
// the stronger mark.
void DisplayObject::setX(double v) { movedByCode_ = true; if (x_ != v) { x_ = v; markRepainted(); } }
void DisplayObject::setY(double v) { movedByCode_ = true; if (y_ != v) { y_ = v; markRepainted(); } }
void DisplayObject::setScaleX(double v) { movedByCode_ = true; if (scaleX_ != v) { scaleX_ = v; markChanged(); } }
void DisplayObject::setScaleY(double v) { movedByCode_ = true; if (scaleY_ != v) { scaleY_ = v; markChanged(); } }
void DisplayObject::setAlpha(double v) { movedByCode_ = true; if (alpha_ != v) { alpha_ = v; markRepainted(); } }
// Hiding or showing does not count as a move by code, so the timeline goes on animating the
// object.
void DisplayObject::setVisible(bool v) { if (visible_ != v) { visible_ = v; markChanged(); } }

// std::fmod keeps the sign of its input, so both corrections are needed: 270 becomes -90, -270
// becomes 90, and -180 becomes 180.
static double normaliseDegrees(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

void DisplayObject::setRotation(double degrees) {
    movedByCode_ = true;
    double r = normaliseDegrees(degrees);
    if (rotation_ != r) { rotation_ = r; markChanged(); }
}

void DisplayObject::applyTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha) {
    x_ = x; y_ = y; scaleX_ = sx; scaleY_ = sy; rotation_ = normaliseDegrees(rot); alpha_ = alpha;
    markChanged();
}

// The code's own filters are kept apart from the drawn list, which is rebuilt here, so the press
// look can go again without touching them.
void DisplayObject::setFilters(std::vector<Filter> f) {
    filters_ = std::move(f);
    drawnFilters_ = filters_;
    if (held_) drawnFilters_.push_back(kPressLook);
    markChanged();
}

void DisplayObject::setHeld(bool v) {
    if (held_ == v) return;
    held_ = v;
    // Moves the list out and back in unchanged, just to rebuild the drawn one.
    setFilters(std::move(filters_));
}

void DisplayObject::setMask(std::optional<Rect> r) {
    mask_ = r;
    markChanged();
}

void DisplayObject::expectChildren(std::vector<std::string> symbols, int frame) {
    // Repeating the same expectation keeps its old place in the order; the same symbols in another
    // sequence count as a change.
    if (symbols == expectedChildren_ && frame == expectedChildFrame_) return;
    expectedChildren_ = std::move(symbols);
    expectedChildFrame_ = frame;
    markExpectationChanged();
}

void DisplayObject::markExpectationChanged() {
    static uint64_t lastOrder = 0;
    // Counting up before use makes the first order 1, which leaves 0 to mean never.
    expectationOrder_ = ++lastOrder;
    markChanged();
}

// Being on stage is not tested: a detached object whose ancestors are all visible also gives true.
bool DisplayObject::visibleOnStage() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    return true;
}

Matrix DisplayObject::localMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }

Matrix DisplayObject::stageMatrix() const {
    Matrix m = localMatrix();
    // Each parent is multiplied in from the left, so it applies after the child. A child at x 10
    // in a root-level parent at x 100 with scale 2 has its origin at 120.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Rect DisplayObject::localBounds() const {
    Rect r = ownContentBounds();
    for (const auto& c : children_)
        if (c->visible_) r = r.united(c->boundsInParent());
    if (mask_) {
        // Only what lies inside the mask counts.
        double l = std::max(r.x, mask_->x), t = std::max(r.y, mask_->y);
        double rr = std::min(r.right(), mask_->right()), b = std::min(r.bottom(), mask_->bottom());
        // Content from x 0 to 100 under a mask from 80 to 200 leaves 80 to 100, a width of 20.
        // Areas that merely touch give an empty rectangle.
        r = (rr > l && b > t) ? Rect{l, t, rr - l, b - t} : Rect{};
    }
    return r;
}

Rect DisplayObject::stageBounds() const {
    // The bounds in the parent's space already include this object's own matrix, so only the
    // parent's is applied on top.
    Matrix parentToStage = parent_ ? parent_->stageMatrix() : Matrix{};
    return parentToStage.applyToRect(boundsInParent());
}

Point DisplayObject::pointerPosition() const {
    Stage* s = stage();
    return s ? globalToLocal(s->pointer()) : Point{};
}

void DisplayObject::on(EventType type, const std::string& key, Listener fn) {
    auto& list = listeners_[type];
    for (const auto& l : list)
        if (l.key == key) return;
    list.push_back({key, std::move(fn)});
    if (type == EventType::EnterFrame)
        if (Stage* s = stage()) s->listenersChanged();
}

void DisplayObject::off(EventType type, const std::string& key) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    // The emptied list stays in the map, which is why hasListeners() also tests for an empty list.
    std::erase_if(it->second, [&](const KeyedListener& l) { return l.key == key; });
}

bool DisplayObject::hasListener(EventType type, const std::string& key) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const auto& l) { return l.key == key; });
}

bool DisplayObject::hasListeners(EventType type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

void DisplayObject::notify(Event& event) {
    auto it = listeners_.find(event.type);
    if (it == listeners_.end() || it->second.empty()) return;
    // Listeners may add or remove listeners, or destroy this object: run from a copy,
    // skip those removed meanwhile, and keep the object alive until the last one returns.
    auto self = shared_from_this();
    std::vector<KeyedListener> snapshot = it->second;
    event.currentTarget = this;
    for (const auto& l : snapshot) {
        // The check goes by key, so a listener replaced under the same key during the run still
        // runs its copied function. One added under a new key waits for the next event. The
        // stopped flag is not read here, so the object's remaining listeners still run.
        if (!hasListener(event.type, l.key)) continue;
        l.fn(event);
    }
}

}  // namespace rt
