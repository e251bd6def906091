// The chip board `Symbol23_524` (chip_board_model.h holds its rules): on its
// close-up frame the chips `c1`..`c6` are dragged by their copy `dup`
// (block_drag.h) into the sockets `g1`..`g6`, two sockets for each pair.
#pragma once

#include <optional>

#include "game/objects/scene_object.h"
#include "game/puzzles/block_drag.h"
#include "game/puzzles/chip_board_model.h"

namespace game {

/// A scene object whose row gives the bay's rest frames and the completion animation; the chip
/// close-up on frame 4 hangs on its rest as a hook.
class ChipBoard : public SceneObject {
public:
    ChipBoard();
    static const MemberRow& row();

private:
    void chipCloseUp();
    void box_fun();
    void on_downs(int num, rt::Point stagePoint);
    void on_ups();
    void checkFun();
    void destroyed() override { drag_.stop(); }

    std::optional<ChipBoardModel> model_;
    BlockDrag drag_;
};

}  // namespace game
