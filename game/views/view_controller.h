// A view controller: the clip that turns its hotspots m1..mN into close-ups
// and back. One class serves all twelve controllers; each is built from its
// row of the controller table (hotspot_rules.h). A click on an openable
// hotspot opens its close-up (its frame 2) 10 ms later, with the arrows
// switched and the open hotspot recorded in TopCount or BotCount, so that a
// controller shown again with its counter set reopens the same close-up.
//
//   ViewController* view = controllerOf(*sceneObject);   // from inside a close-up
//   if (view) view->endFun();                             // the action is over: close it
//   int k = hotspot.values<HotspotValues>().num;
#pragma once

#include <string>

#include "game/views/hotspot_rules.h"
#include "runtime/movie_clip.h"

namespace game {

/// Values attached to every hotspot when its controller first shows.
struct HotspotValues {
    bool select = false;  ///< opened by a touch, until its close-up closes
    int num = 0;          ///< the hotspot's own number k (instance m<k>)
    int ind = 0;          ///< its stacking position among the controller's children as placed
};

/// Milliseconds between the click on a hotspot and its close-up.
inline constexpr double kCloseUpDelayMs = 10;

class ViewController : public rt::MovieClip {
public:
    explicit ViewController(const ControllerRow& row);

    const ControllerRow& row() const { return row_; }
    int hotspotCount() const { return static_cast<int>(row_.hotspots.size()); }
    /// Hotspot m<k>, or null when the art lacks it.
    rt::MovieClip* hotspot(int k) const;

    /// Attaches select, num and ind to every hotspot and holds it on its look.
    void MoveFuns1();
    /// Reopens the recorded close-up, or arms every hotspot by its rule.
    void clipFuns1();
    /// The click handler of hotspot k (m1_fun1 .. m6_fun1).
    void mFun1(int k);
    /// A hotspot's close-up is opening or open: a second touch within the opening delay does nothing, so
    /// that one close-up opens and its counter names it.
    bool opening() const;
    /// Switches the arrows for an open close-up.
    void tween_fun();
    /// Records the selected hotspot in the counter.
    void setFun();
    /// Closes the open close-up and re-arms the hotspots.
    void endFun();

private:
    /// TopCount for a top-level controller, BotCount for a nested one.
    int& counter() const;
    const char* counterName() const;
    void reopen(int k);
    void arm(int k);
    /// Shows the arrows for a close-up open (true) or for browsing (false).
    void showArrowsFor(bool closeUpOpen);

    const ControllerRow& row_;
};

/// The nearest controller above `obj` (for an object inside a close-up: the controller of that close-up), or null.
ViewController* controllerOf(const rt::DisplayObject& obj);
/// The name of a controller's k-th hotspot: m1, m2...
std::string hotspotName(int k);

}  // namespace game
