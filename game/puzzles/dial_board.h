// The rotary dial board `gdgdfg_443`: the rings `m1` and `m2`, turned by the
// slide handles `a1`..`a4` (dial_board_model.h holds the rules), and the reset
// control `st`. A handle follows the finger from its touch-down to the
// release anywhere; solved, the board plays its holder, the dial box, from "s1".
#pragma once

#include <optional>

#include "game/puzzles/dial_board_model.h"
#include "game/puzzles/stage_listener.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"

namespace game {

/// Values attached to each slide handle.
struct DialHandleValues {
    int num = 0;  ///< 1..4, the handle a<num>
};

class DialBoard : public rt::MovieClip {
public:
    DialBoard();
    /// The board's class in the art, and what its code looks up there.
    static constexpr const char* kClipClass = "gdgdfg_443";
    static rt::ArtExpectation expectedArt();

private:
    void build();
    /// Arms the handles.
    void fun();
    /// Touch-down on handle a<num>: it follows the finger until the release.
    void mcclick(int num, rt::Point stagePoint);
    void CheckDirection(rt::Point stagePoint);
    void on_ups(rt::Point stagePoint);
    /// Shows the model: the driven handle's place and both rings' frames.
    void showModel();
    void checks();
    void on_click();
    void stopListening();
    void destroyed() override { stopListening(); }

    std::optional<DialBoardModel> model_;
    StageListener move_;
    StageListener release_;
};

}  // namespace game
