// The pull-down screen `Symbol5copy3_487`, the instance `kk` in the
// projector's view: its handle `n1` is dragged down between the stops
// `upan` and `dpan` while the screen `mm` unrolls; reaching the goal mark
// `ss` opens it (pull_screen_model.h holds the rules).
#pragma once

#include <optional>

#include "game/puzzles/pull_screen_model.h"
#include "game/puzzles/stage_listener.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"

namespace game {

/// Values attached to the handle.
struct PullHandleValues {
    int num = 0;
    const char* prop = "";  ///< the direction it moves in
};

class PullScreen : public rt::MovieClip {
public:
    PullScreen();
    /// The board's class in the art, and what its code looks up there.
    static constexpr const char* kClipClass = "Symbol5copy3_487";
    static rt::ArtExpectation expectedArt();

private:
    void rolledUp();
    void mainFun();
    void downFun(rt::Point stagePoint);
    void enterFun();
    void moveFun(rt::Point stagePoint);
    void removeFun();
    void opened();
    void destroyed() override { removeFun(); }

    std::optional<PullScreenModel> model_;
    double handleStartY_ = 0;
    StageListener release_, moves_;
};

}  // namespace game
