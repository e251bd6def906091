// The two containers that hold a view controller `dor` with a Down arrow that
// closes its close-up: the view container (class Symbol121_682, one per view,
// arrow `Down_btn`, counter TopCount) and the nested container (class
// Symbol18_517, a hotspot whose close-up at frame 2 holds a nested controller,
// arrow `dd_btn`, counter BotCount). The arrow is set up before the controller
// inside runs its first frame, so a reopened close-up keeps its arrow shown.
//
//   auto* view = dynamic_cast<ViewContainer*>(ads.part("dor1"));
//   view->dfun();                    // what a click on Down_btn does
#pragma once

#include <string>

#include "runtime/movie_clip.h"

namespace game {

class ViewController;

class CloseUpContainer : public rt::MovieClip {
public:
    /// The arrow's click handler: counter := 0, arrow hidden at its frame 1, then `dor`'s endFun.
    void dfun();
    /// The Down arrow of this container, or null when it is not placed on the current frame.
    rt::MovieClip* arrow() const;
    ViewController* controller() const;

protected:
    CloseUpContainer(std::string arrowName, int& counter);
    /// Stops, hides the arrow and makes it a button that runs dfun on a click.
    void setUpArrow();

private:
    std::string arrowName_;
    int& counter_;
};

class ViewContainer : public CloseUpContainer {
public:
    ViewContainer();
};

class NestedContainer : public CloseUpContainer {
public:
    NestedContainer();
};

/// The view container that `obj` stands in, or null.
ViewContainer* viewContainerOf(const rt::DisplayObject& obj);

}  // namespace game
