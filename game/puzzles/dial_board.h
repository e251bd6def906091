// The rotary dial board `gdgdfg_443`: the rings `m1` and `m2`, turned by the
// slide handles `a1`..`a4` (dial_model.h holds the rules), and the reset
// control `st`. Solved, it plays its holder, the dial box, from "s1".
#pragma once

#include <optional>

#include "game/puzzles/dial_model.h"
#include "game/puzzles/puzzle_controls.h"
#include "runtime/movie_clip.h"

namespace game {

/// Values attached to each slide handle.
struct DialHandleValues {
    int num = 0;  ///< 1..4, the handle a<num>
};

class DialBoard : public rt::MovieClip {
public:
    DialBoard();

private:
    void build();
    /// Arms the handles and listens for a release anywhere.
    void fun();
    void mcclick(int num);
    void CheckDirection(int num, double stageX);
    void checks();
    void on_click();
    void destroyed() override { release_.stop(); }

    std::optional<DialModel> model_;
    StageListener release_;
};

}  // namespace game
