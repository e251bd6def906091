// The hexagonal tile swap board `Symbol71copy2_471`: frame 1 the closed
// board `w2`; frame 2 the 37 tiles `m1`..`m37` (their frame is their kind)
// under the touch cells `c1`..`c37`. A tap selects a tile, a tap on a side
// neighbour slides the two into each other's place; once the seven diamonds
// (kind 4) line the right-hand border and both clues were seen, the board
// opens (frames 3..14) and "s2" offers the slide.
#pragma once

#include "game/objects/scene_object.h"
#include "game/puzzles/tile_board_model.h"
#include "runtime/movie_clip.h"

namespace game {

/// The closed board, the opening and the opened compartment follow the scene objects' rules; the tiles are its own.
class TileBoard : public SceneObject {
public:
    TileBoard();
    /// The scene-object row of the board: closed 1 (`w2`), the tiles 2, opening 3-14, opened "s2" with the slide.
    static const MemberRow& row();

    /// The board afresh: start kinds, nothing selected, no swap running.
    void resetBoard();
    /// Every tile on its start kind, at home, unselected; every touch cell armed.
    void MoveFun1();
    /// A tap on touch cell k.
    void fun1(int cell);
    /// One of the two slides ended; after both, the kinds are exchanged.
    void endFun();
    void checkFun();

    rt::MovieClip* tile(int cell) const;
    const TileBoardModel& board() const { return board_; }

private:
    void slide(int from, int to);
    void setSelected(int cell, bool selected);

    TileBoardModel board_;
    int correctCount_ = 0;  ///< slides ended of the running swap
};

/// What every tile and touch cell carries.
struct TileValues {
    int num = 0;          ///< the cell number
    double dx = 0, dy = 0;  ///< a tile's home position
    bool select = false;
    int fm = 0;           ///< a tile's kind when its swap started
};

/// The glow of a selected tile.
rt::GlowFilter tileGlow();

/// Seconds a slide takes.
inline constexpr double kTileSlideSeconds = 0.4;

}  // namespace game
