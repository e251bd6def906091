// The pipe rotation board: its rules on the model.
#include <gtest/gtest.h>

#include "game/puzzles/pipe_board_model.h"

using game::PipeBoard;

namespace {

TEST(PipeBoardModel, QuarterTurnsCycleThroughFourAnglesAndFourTurnsComeBack) {
    EXPECT_EQ(PipeBoard::quarterTurn(90), 180);
    EXPECT_EQ(PipeBoard::quarterTurn(180), -90);
    EXPECT_EQ(PipeBoard::quarterTurn(-90), 0);
    EXPECT_EQ(PipeBoard::quarterTurn(0), 90);
    PipeBoard board;
    for (int piece = 1; piece <= PipeBoard::kPieces; ++piece) {
        for (int i = 0; i < 4; ++i) board.turn(piece);
        EXPECT_EQ(board.angle(piece), PipeBoard::startAngles()[piece - 1]) << piece;
    }
}

TEST(PipeBoardModel, GlowFollowsEachPiecesAngle) {
    struct Case { int piece, turns; bool glows; };
    const Case cases[] = {
        {1, 3, true},  {1, 1, false}, {3, 1, true},  {4, 3, true},   // piece 4 glows though it does not count
        {11, 1, true}, {11, 3, true}, {11, 2, false},                 // the straight piece, both ways up
        {2, 2, true},  {13, 3, true}, {14, 2, false}, {16, 0, false}, // pieces 14..20 never glow
    };
    for (const Case& c : cases) {
        PipeBoard board;
        for (int i = 0; i < c.turns; ++i) board.turn(c.piece);
        EXPECT_EQ(board.glows(c.piece), c.glows) << "piece " << c.piece << " after " << c.turns;
    }
    EXPECT_FALSE(PipeBoard().glows(1)) << "nothing glows at the start";
}

TEST(PipeBoardModel, TheShortestSolutionTakesTwentySevenTurnsAndOnlyThePathCounts) {
    // Three turns on 1, 5, 8, 9, 12, 13; two on 2, 6, 10; one on 3, 7, 11.
    const int turns[PipeBoard::kPieces] = {3, 2, 1, 0, 3, 2, 1, 3, 3, 2, 1, 3, 3, 0, 0, 0, 0, 0, 0, 0};
    PipeBoard board;
    int total = 0;
    for (int piece = 1; piece <= PipeBoard::kPieces; ++piece)
        for (int i = 0; i < turns[piece - 1]; ++i, ++total) {
            EXPECT_FALSE(board.solved()) << "solved early, at turn " << total;
            board.turn(piece);
        }
    EXPECT_EQ(total, 27);
    EXPECT_TRUE(board.solved());
    // Piece 4 and pieces 14..20 may stand anyhow; piece 11 may stand upside down.
    for (int piece : {4, 14, 17, 20}) board.turn(piece);
    board.turn(11), board.turn(11);
    EXPECT_EQ(board.angle(11), 180);
    EXPECT_TRUE(board.solved());
    board.turn(12);
    EXPECT_FALSE(board.solved());
}

}  // namespace
