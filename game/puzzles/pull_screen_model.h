// The pull-down screen's rules without any drawing: the handle steps 5
// pixels per pointer move between its two stops, and the screen is open as
// soon as the handle's box reaches the goal mark. Boxes are in the roller's space.
//
//   PullScreenModel screen(handleBox, upStopBox, downStopBox, goalBox, 12);
//   screen.touchDown(pointerY);
//   screen.move(pointerY + 40);     // one step down, however far the finger went
//   if (screen.open()) ...
#pragma once

#include "runtime/geometry.h"

namespace game {

class PullScreenModel {
public:
    static constexpr double kStep = 5;

    PullScreenModel(rt::Rect handle, rt::Rect upStop, rt::Rect downStop, rt::Rect goal, int screenFrames);

    /// A touch-down on the handle at `pointerY`: the y is recorded and the handle is held.
    void touchDown(double pointerY);
    /// A pointer move while held: at most one step, then the goal test. True when the handle moved.
    bool move(double pointerY);
    void release() { held_ = false; }

    bool held() const { return held_; }
    bool open() const { return open_; }
    /// How far the handle has moved down from where it was placed.
    double handleOffset() const { return handle_.y - startY_; }
    const rt::Rect& handle() const { return handle_; }
    /// The unrolling frame, 1 (rolled up) to the screen's last.
    int screenFrame() const { return frame_; }
    double recordedY() const { return recordedY_; }

private:
    rt::Rect handle_, upStop_, downStop_, goal_;
    double startY_;
    int frames_;
    int frame_ = 1;
    double recordedY_ = 0;
    bool held_ = false;
    bool open_ = false;
};

}  // namespace game
