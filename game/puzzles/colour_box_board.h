// The colour-box board `sfdgfd_633` (colour_box_board_model.h holds its
// rules): its blocks `b1`..`b4` are turned by half turns and dropped into the
// frame `ff` in order, each dragged by its copy `dup` (block_drag.h). Solved,
// the board plays its holder, the remote box, from "s1".
#pragma once

#include <optional>

#include "game/puzzles/block_drag.h"
#include "game/puzzles/colour_box_board_model.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"

namespace game {

class ColourBoxBoard : public rt::MovieClip {
public:
    ColourBoxBoard();
    /// The board's class in the art, and what its code looks up there.
    static constexpr const char* kClipClass = "sfdgfd_633";
    static rt::ArtExpectation expectedArt();

private:
    void setUp();
    void box_fun();
    void FunCall(int num);
    void ends(int num);
    void on_downs(int num, rt::Point stagePoint);
    void on_ups();
    void checkFun();
    void destroyed() override { drag_.stop(); }

    std::optional<ColourBoxBoardModel> model_;
    BlockDrag drag_;
};

}  // namespace game
