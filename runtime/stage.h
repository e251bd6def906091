// The stage: the top of the display tree, the main timeline as its first
// child. It routes touches to the topmost object under the point, keeps the
// keyboard focus and moves every playing clip on by one frame per tick.
//
//   stage.pressAt({100, 50});      // touch-down on whatever lies on top there
//   stage.releaseAt({100, 50});    // touch-up, and click when down and up hit the same object
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display_object.h"

namespace rt {

class TextField;

/// The stage's fixed logical size and frame rate.
struct StageConfig {
    static constexpr int width = 800;
    static constexpr int height = 480;
    static constexpr int frameRate = 30;
};

class Stage : public DisplayObject {
public:
    explicit Stage(Runtime& runtime);
    Runtime& owner() const { return runtime_; }

    /// The main timeline, or null before it is placed.
    MovieClip* mainTimeline() const;

    // Pointer input, in stage pixels. Each returns the object that got the event (null: nothing).
    DisplayObject* pressAt(Point p);
    DisplayObject* moveTo(Point p);
    DisplayObject* releaseAt(Point p);
    Point pointer() const { return pointer_; }
    /// The object that a touch at `p` would reach, or null (the stage itself).
    DisplayObject* hitTarget(Point p) const;
    /// Whether the hand cursor shows at the pointer. The hit test behind it runs again only when the pointer
    /// moved, something drawn changed or an object's touch settings changed; a text field's new text is no
    /// such change, as a field is touched by its box, whatever it shows (the clock's tick).
    bool handCursor() const;
    /// The button a touch on `target` presses: `target` or its nearest ancestor in button mode, or null.
    static DisplayObject* buttonOf(DisplayObject* target);
    /// An object on the stage changed how it takes touches (mouseEnabled, mouseChildren, buttonMode).
    void touchSettingsChanged() { ++touchRevision_; }

    void keyPressed(const std::string& key);
    /// Raises one of the stage-only notices (activation, network change, ...).
    void raise(EventType type);

    TextField* focus() const;
    void setFocus(TextField* field);

    /// One frame: playing clips advance, then EnterFrame listeners run, each in stacking order.
    void tick();
    /// True when tick() would change nothing: no clip on the stage plays through more than one frame and
    /// no EnterFrame listener waits.
    bool tickIdle();
    /// Objects joined the stage or changed places in it: both tick lists are gathered anew.
    void treeChanged() { playingStale_ = listeningStale_ = true; }
    /// A clip on the stage started playing.
    void playingChanged() { playingStale_ = true; }
    /// An object on the stage got an EnterFrame listener.
    void listenersChanged() { listeningStale_ = true; }

    /// A clip gathered for the tick: `clip` is followed only while `weak` has not expired.
    struct PlayingClip {
        std::weak_ptr<DisplayObject> weak;
        MovieClip* clip;
    };

    /// Bumped by every change that alters what is drawn.
    uint64_t revision() const { return revision_; }
    /// Bumped only by changes that can alter which pictures are drawn or at which scale: the tree, frames,
    /// visibility, scale and rotation; not by moves, fades, texts or strokes.
    uint64_t pictureRevision() const { return pictureRevision_; }
    void bumpRevision() {
        bumpRevisionKeepingPictures();
        ++pictureRevision_;
    }
    /// For a change that keeps every picture and its scale.
    void bumpRevisionKeepingPictures() {
        ++revision_;
        ++layoutRevision_;
        changedTexts_.clear();
    }
    /// Bumped by every change but a text field's new text.
    uint64_t layoutRevision() const { return layoutRevision_; }
    /// A text field on the stage was given a new text, and nothing else of it changed.
    void textChanged(const DisplayObject& field);
    /// A text field given a new text since the last other change, and the revision of its latest text.
    struct ChangedText {
        const DisplayObject* field;
        uint64_t revision;
    };
    /// Those fields, each once. They are all still on the stage: leaving it is another change.
    const std::vector<ChangedText>& changedTexts() const { return changedTexts_; }

private:
    void dispatchBubbling(EventType type, DisplayObject* target, Point p);
    /// The held button, if any, is held no more.
    void releaseHeld();
    void gatherTickLists();
    Runtime& runtime_;
    Point pointer_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<DisplayObject> held_;  ///< the button showing the press look until the release
    std::weak_ptr<DisplayObject> focus_;
    uint64_t revision_ = 0;
    uint64_t pictureRevision_ = 0;
    uint64_t layoutRevision_ = 0;
    std::vector<ChangedText> changedTexts_;
    uint64_t touchRevision_ = 0;
    /// What the last hand-cursor hit test answered, and for which pointer and revisions.
    struct HandAnswer {
        Point pointer;
        uint64_t revision = 0, touchRevision = 0;  ///< layoutRevision() and touchRevision_ then
        bool hand = false;
        bool valid = false;
    };
    mutable HandAnswer hand_;
    // What a tick visits, in stacking order, gathered by a walk of the tree only after a change that
    // may add to them. Entries that stopped playing, lost their listeners or left the stage are
    // skipped when visited and dropped at the next gathering.
    std::vector<PlayingClip> playing_;
    std::vector<std::weak_ptr<DisplayObject>> listening_;
    bool playingStale_ = true;
    bool listeningStale_ = true;
};

}  // namespace rt
