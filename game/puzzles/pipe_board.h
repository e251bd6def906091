// The pipe rotation board `Symbol128_656`, behind a small door: frame 1 the
// closed door `w2`; frame 2 the two gaps `b1`, `b2` where the two pipes are
// used on `w1`; frame 3 the twenty pieces `d1`..`d20`, each
// turned a quarter clockwise by a tap. Pieces that stand right glow; a
// complete path plays the opening (frames 4..18), which closes the close-up.
#pragma once

#include "game/objects/scene_object.h"
#include "game/puzzles/pipe_board_model.h"
#include "runtime/movie_clip.h"

namespace game {

/// The door, the frames' order by the flags and the opening follow the scene objects' rules; the gaps and the
/// pieces are its own.
class PipeBoard : public SceneObject {
public:
    PipeBoard();
    /// The scene-object row of the board: door 1 (`w2`), gaps 2, board 3, opening 4-18 that closes the
    /// close-up, solved "s1".
    static const MemberRow& row();

    /// Shows the pipes already fitted in their gaps.
    void showFittedPipes();
    /// Arms the gaps' use target `w1` (`w1_fun1`) for the two pipes.
    void clickfun();
    /// Both pipes fitted: the board shows.
    void checks();
    /// Every piece at its start angle and without glow.
    void resetPieces();
    /// Gives every piece its click handler.
    void DiscountFun();
    /// A tap on piece k: a quarter turn under the input lock.
    void FunCall(int piece);
    /// The end of piece k's turn: its glow, then the solution test.
    void ends(int piece);
    void DiscountFunDone();

    /// Piece k (instance d<k>), or null.
    rt::MovieClip* piece(int k) const;

private:
    PipeBoardModel board_;
};

/// The glow of a piece that stands right.
rt::GlowFilter pipeGlow();

/// Seconds a quarter turn takes.
inline constexpr double kPipeTurnSeconds = 0.5;

/// The number a piece carries.
struct PipePieceValues {
    int num = 0;
};

}  // namespace game
