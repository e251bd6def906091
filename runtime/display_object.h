// Display objects: the tree that the stage draws and hit-tests.
//
// Every object is owned by its parent through a shared pointer; nothing else
// keeps an object alive for longer than one call. Timers, tweens and delayed
// calls refer to objects through weak pointers (`weak()`), so an object that is
// destroyed while one of them is pending is simply skipped.
//
//   auto clip = std::make_shared<rt::MovieClip>();
//   parent.addChild(clip, "door");
//   clip->setX(120);
//   clip->on(rt::EventType::Click, "openDoor", [](const rt::Event&) { ... });
//   clip->values<HotspotValues>().num = 3;    // typed value attached at run time
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

class DisplayObject;
class MovieClip;
class Stage;
class Runtime;

enum class EventType {
    TouchDown,        ///< pointer pressed on the target
    TouchUp,          ///< pointer released on the target
    Click,            ///< pressed and released on the same target
    PointerMove,      ///< pointer moved over the target (or anywhere, on the stage)
    EnterFrame,       ///< once per frame, after the timelines advanced
    TextChange,       ///< an editable text field's text changed by typing
    Key,              ///< a key was pressed (stage only); `Event::key` names it
    AppActivate,      ///< the application came to the front (stage only)
    AppDeactivate,    ///< the application went to the background (stage only)
    DisplayActivate,  ///< the display became active again (stage only)
    NetworkChange,    ///< network interfaces changed state (stage only)
    Invoke,           ///< the application was launched or invoked again (stage only)
};

struct Event {
    EventType type;
    DisplayObject* target = nullptr;         ///< where the event started
    DisplayObject* currentTarget = nullptr;  ///< whose listener runs now
    Point stagePoint;                        ///< pointer position in stage pixels
    std::string key;                         ///< key name for Key events ("back", "menu", "a")
    /// Ends the bubbling after the current object's listeners (a modal cover keeps its touches).
    void stopPropagation() const { stopped = true; }
    mutable bool stopped = false;
};

using Listener = std::function<void(const Event&)>;

struct GlowFilter {
    uint32_t color = 0xFF0000;  ///< 0xRRGGBB
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
};

struct BlurFilter {
    double blurX = 4, blurY = 4;
    int quality = 1;
};

using Filter = std::variant<GlowFilter, BlurFilter>;

/// How a held button looks: shaded from its edges inwards, as if pressed into the surface.
inline const GlowFilter kPressLook{
    .color = 0x000000, .alpha = 0.7, .blurX = 14, .blurY = 14, .strength = 2, .quality = 2, .inner = true};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Identity
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Clip class named in the art ("Symbol84_567"); empty for pictures and code-made objects.
    const std::string& className() const { return className_; }
    void setClassName(std::string c) { className_ = std::move(c); }
    std::weak_ptr<DisplayObject> weak() { return weak_from_this(); }

    // Tree
    DisplayObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int index) const;
    /// First child with that instance name, or null.
    DisplayObject* child(const std::string& name) const;
    /// Child by name cast to T, or null if missing or of another type.
    template <class T> T* childAs(const std::string& name) const { return dynamic_cast<T*>(child(name)); }
    /// Adds on top (or at `index`); takes the child from its old parent. An empty name gets a generated one.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child, std::string name = {}, int index = -1);
    /// Detaches and destroys the child unless somebody else still owns it.
    void removeChild(DisplayObject* child);
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void moveToTop(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }
    /// The stage this object is on, or null.
    Stage* stage() const;
    /// The runtime of the stage this object is on; only valid while on stage.
    Runtime& runtime() const;
    /// The main timeline (the stage's first child), or null when not on stage.
    MovieClip* root() const;
    bool onStage() const { return stage() != nullptr; }

    // Transform and look
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y) { setX(x); setY(y); }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    /// Degrees, normalised to (-180, 180].
    void setRotation(double degrees);
    void setAlpha(double v);
    void setVisible(bool v);
    /// True when this object and every ancestor are visible.
    bool visibleOnStage() const;
    /// Set by the code-facing setters: the timeline then stops animating this object.
    bool movedByCode() const { return movedByCode_; }
    /// The timeline placement this object was built from, kept so that its span can be followed; -1 for an
    /// object that code made.
    int placementIndex() const { return placementIndex_; }
    void setPlacementIndex(int index) { placementIndex_ = index; }
    /// Used by the timeline to place an object without marking it as moved by code.
    void applyTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha);

    /// The filters drawn: those set by code, then the press look while the object is held.
    const std::vector<Filter>& filters() const { return drawnFilters_; }
    void setFilters(std::vector<Filter> f);
    /// A rectangle in own space outside which nothing of the object or its children shows or takes touches.
    const std::optional<Rect>& mask() const { return mask_; }
    void setMask(std::optional<Rect> r);
    /// The symbols of clips this object may be given as children next, or that will show below it soon,
    /// placed at its origin and shown at `frame`, whose pictures are rasterised ahead; replaces earlier ones.
    void expectChildren(std::vector<std::string> symbols, int frame = 1);
    const std::vector<std::string>& expectedChildren() const { return expectedChildren_; }
    /// The frame at which the expected children will show.
    int expectedChildFrame() const { return expectedChildFrame_; }
    /// When this object's expectations (its expected children, a clip's expected frames) last changed, on a
    /// count shared by every object; 0: never. What was said last is nearest, so it is warmed first.
    uint64_t expectationOrder() const { return expectationOrder_; }

    // Touch
    bool mouseEnabled() const { return mouseEnabled_; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseEnabled(bool v);
    void setMouseChildren(bool v);
    /// The button look: a hand cursor over the object.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v);
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool v) { tabEnabled_ = v; }
    /// Held: a touch went down on this button (or inside it) and is not released yet. A held object shows
    /// the press look, so that every control answers the finger at once.
    bool held() const { return held_; }
    void setHeld(bool v);

    // Geometry
    Matrix localMatrix() const;
    /// Transform from this object's space to stage space.
    Matrix stageMatrix() const;
    Point localToGlobal(Point p) const { return stageMatrix().apply(p); }
    Point globalToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
    /// Bounds of what this object itself draws (no children), in its own space.
    virtual Rect ownContentBounds() const { return {}; }
    /// Bounds of the object and its visible children in its own space.
    Rect localBounds() const;
    /// Bounds in the parent's space.
    Rect boundsInParent() const { return localMatrix().applyToRect(localBounds()); }
    /// Bounds in stage space.
    Rect stageBounds() const;
    /// Pointer position in this object's space.
    Point pointerPosition() const;

    // Events. A listener is named by a key; adding a key that is already there changes nothing.
    void on(EventType type, const std::string& key, Listener fn);
    void off(EventType type, const std::string& key);
    bool hasListener(EventType type, const std::string& key) const;
    bool hasListeners(EventType type) const;
    /// Runs this object's listeners of the event's type (no bubbling).
    void notify(Event& event);

    // Values that code attaches at run time, one per type:
    //   clip.values<HotspotValues>().select = true;
    template <class T> T& values() {
        auto it = values_.find(typeid(T));
        if (it == values_.end()) it = values_.emplace(typeid(T), std::make_any<T>()).first;
        return std::any_cast<T&>(it->second);
    }
    template <class T> const T* findValues() const {
        auto it = values_.find(typeid(T));
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }

    /// Called when the object is removed from the tree for good.
    virtual void destroyed() {}
    /// Called when the object, with its children, joins a tree that is on the stage.
    virtual void addedToStage();
    /// Generated-name counter, per parent.
    int nextGeneratedName() { return ++generatedNames_; }
    /// Tells the stage that what is drawn changed.
    void markChanged() const;
    /// Tells the stage that what is drawn changed, but not which pictures or at which scale (a move, a fade,
    /// a text or strokes), so that the renderer's idle warming need not look again.
    void markRepainted() const;
    /// Takes the next expectationOrder() and tells the stage: the renderer's idle work looks again.
    void markExpectationChanged();

private:
    friend class Stage;
    std::string name_;
    std::string className_;
    DisplayObject* parent_ = nullptr;
    Stage* stageIfRoot_ = nullptr;  // set only on the Stage object itself
    std::vector<std::shared_ptr<DisplayObject>> children_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool movedByCode_ = false;
    int placementIndex_ = -1;
    std::vector<Filter> filters_;
    std::vector<Filter> drawnFilters_;
    bool held_ = false;
    std::vector<std::string> expectedChildren_;
    int expectedChildFrame_ = 1;
    uint64_t expectationOrder_ = 0;
    std::optional<Rect> mask_;
    bool mouseEnabled_ = true, mouseChildren_ = true, buttonMode_ = false, tabEnabled_ = true;
    struct KeyedListener {
        std::string key;
        Listener fn;
    };
    std::unordered_map<EventType, std::vector<KeyedListener>> listeners_;
    std::unordered_map<std::type_index, std::any> values_;
    int generatedNames_ = 0;
};

/// A picture from the art: an SVG file drawn with its top-left corner at `-origin`.
class Picture : public DisplayObject {
public:
    Picture(std::string file, double width, double height, Point origin = {})
        : file_(std::move(file)), width_(width), height_(height), origin_(origin) {}
    const std::string& file() const { return file_; }
    double width() const { return width_; }
    double height() const { return height_; }
    Point origin() const { return origin_; }
    Rect ownContentBounds() const override { return {-origin_.x, -origin_.y, width_, height_}; }

private:
    std::string file_;
    double width_, height_;
    Point origin_;
};

}  // namespace rt
