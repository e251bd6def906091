// The two block-fitting boards (block_board_model.h holds their rules):
// the colour-box board `sfdgfd_633`, whose blocks `b1`..`b4` are turned by
// half turns and dropped into the frame `ff` in order, and the chip board
// `Symbol23_524`, whose chips `c1`..`c6` go into the sockets `g1`..`g6`.
// On both the touched piece hides and the drag copy `dup` eases after the
// finger; the drop is judged by the pixel overlap test.
#pragma once

#include <optional>

#include "game/objects/scene_object.h"
#include "game/puzzles/colour_box_board_model.h"
#include "game/puzzles/stage_listener.h"
#include "runtime/movie_clip.h"

namespace game {

/// Values attached to each piece of either board.
struct PieceValues {
    int num = 0;        ///< 1..4 for b<num>, 1..6 for c<num>
    bool hits = false;  ///< placed
};

/// The drag copy's easing and where it waits between drags.
class DragCopy {
public:
    /// Records where `dup` was placed: its home.
    void setUp(rt::DisplayObject* dup);
    /// Shows the copy at the finger.
    void startAt(rt::Point stagePoint);
    /// Moves 0.3 of the remaining distance to the finger.
    void ease();
    void goHome();

private:
    std::weak_ptr<rt::DisplayObject> dup_;
    rt::Point home_;
};

class ColourBoxBoard : public rt::MovieClip {
public:
    ColourBoxBoard();

private:
    void setUp();
    void box_fun();
    void FunCall(int num);
    void ends(int num);
    void on_downs(int num, rt::Point stagePoint);
    void on_ups();
    void checkFun();
    void stopListening();
    void destroyed() override { stopListening(); }

    std::optional<ColourBoxBoardModel> model_;
    DragCopy dup_;
    StageListener release_;
};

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
    void stopListening();
    void destroyed() override { stopListening(); }

    std::optional<ChipBoardModel> model_;
    DragCopy dup_;
    StageListener release_;
};

}  // namespace game
