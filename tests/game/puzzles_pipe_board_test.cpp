// The pipe rotation board: its rules on the model.
#include <gtest/gtest.h>

#include "game/puzzles/pipe_board_model.h"

using game::PipeBoardModel;

namespace {

// Angles run from -90 to 180, so a quarter turn from 180 gives -90 and not 270.
TEST(PipeBoardModel, QuarterTurnsCycleThroughFourAnglesAndFourTurnsComeBack) {
    EXPECT_EQ(PipeBoardModel::quarterTurn(90), 180);
    EXPECT_EQ(PipeBoardModel::quarterTurn(180), -90);
    EXPECT_EQ(PipeBoardModel::quarterTurn(-90), 0);
    EXPECT_EQ(PipeBoardModel::quarterTurn(0), 90);
    PipeBoardModel board;
    for (int piece = 1; piece <= PipeBoardModel::kPieces; ++piece) {
        for (int i = 0; i < 4; ++i) board.turn(piece);
        // Pieces are numbered from 1 and the table of angles from 0, hence piece - 1.
        EXPECT_EQ(board.angle(piece), PipeBoardModel::startAngles()[piece - 1]) << piece;
    }
}

// Piece 11 starts at -90, so one, two and three turns bring it to 0, 90 and 180; it glows at 0 and
// 180 but not at 90.
TEST(PipeBoardModel, GlowFollowsEachPiecesAngle) {
    struct Case { int piece, turns; bool glows; };
    const Case cases[] = {
        {1, 3, true},  {1, 1, false}, {3, 1, true},  {4, 3, true},   // piece 4 glows though it does not count
        {11, 1, true}, {11, 3, true}, {11, 2, false},                 // the straight piece, both ways up
        {2, 2, true},  {13, 3, true}, {14, 2, false}, {16, 0, false}, // pieces 14..20 never glow
    };
    for (const Case& c : cases) {
        // A new board for each case, because the turns are counted from the start angles.
        PipeBoardModel board;
        for (int i = 0; i < c.turns; ++i) board.turn(c.piece);
        EXPECT_EQ(board.glows(c.piece), c.glows) << "piece " << c.piece << " after " << c.turns;
    }
    EXPECT_FALSE(PipeBoardModel().glows(1)) << "nothing glows at the start";
}

TEST(PipeBoardModel, TheShortestSolutionTakesTwentySevenTurnsAndOnlyThePathCounts) {
    // Three turns on 1, 5, 8, 9, 12, 13; two on 2, 6, 10; one on 3, 7, 11.
    const int turns[PipeBoardModel::kPieces] = {3, 2, 1, 0, 3, 2, 1, 3, 3, 2, 1, 3, 3, 0, 0, 0, 0, 0, 0, 0};
    PipeBoardModel board;
    int total = 0;
    for (int piece = 1; piece <= PipeBoardModel::kPieces; ++piece)
        for (int i = 0; i < turns[piece - 1]; ++i, ++total) {
            // Asked before each of the 27 turns, so the board may not count as solved until the
            // last one has been made.
            EXPECT_FALSE(board.solved()) << "solved early, at turn " << total;
            board.turn(piece);
        }
    EXPECT_EQ(total, 27);
    EXPECT_TRUE(board.solved());
    // Piece 4 and pieces 14..20 may stand anyhow; piece 11 may stand upside down.
    for (int piece : {4, 14, 17, 20}) board.turn(piece);
    // Two more turns take piece 11 from 0 through 90 to 180, its other accepted angle.
    board.turn(11), board.turn(11);
    EXPECT_EQ(board.angle(11), 180);
    EXPECT_TRUE(board.solved());
    // A turn too many on a piece of the path undoes the solution: solved() follows the present
    // angles and does not remember an earlier success.
    board.turn(12);
    EXPECT_FALSE(board.solved());
}

}  // namespace

// The board in the game, by raw touches.
#include "game/puzzles/pipe_board.h"
#include "tests/game/puzzles_boards_fixture.h"

namespace {

using PipeBoardInPlay = PuzzleBoardsTest;
using game::MyVar;

/// Taps piece k and lets its quarter turn end.
void turn(PuzzleBoardsTest& t, rt::MovieClip& board, int k) {
    t.tapChild(board, "d" + std::to_string(k));
    // The extra 100 ms lets the turn finish and the input lock lift; a half-second turn waits 600
    // ms. Without it the next tap would be lost.
    t.game.wait(game::kPipeTurnSeconds * 1000 + 100);
}

// A glow is read from the display itself: a piece glows when it carries a filter, whatever the
// model says.
bool glows(const rt::MovieClip& board, int k) { return !board.child("d" + std::to_string(k))->filters().empty(); }

TEST_F(PipeBoardInPlay, BothPipesFitInEitherOrderAndTheBoardShowsAtOnceAfterwards) {
    for (auto order : {std::pair{25, 26}, std::pair{26, 25}}) {
        SCOPED_TRACE(order.first);
        // Both orders run in one test on one game, so the flags and the list are emptied before
        // the second; otherwise it would find the pipes already fitted.
        MyVar::resetAll();
        game.ads().array.clear();
        hold({order.first, order.second});
        rt::MovieClip* board = open(kPipeBoard);
        ASSERT_NE(board, nullptr);
        tapChild(*board, "w2");
        EXPECT_TRUE(MyVar::door_clicked);
        ASSERT_EQ(board->currentFrame(), 2);
        tapChild(*board, "w1");  // nothing selected
        EXPECT_FALSE(MyVar::pipe_hitted1 || MyVar::pipe_hitted2);
        select(order.first);
        tapChild(*board, "w1");
        EXPECT_FALSE(held(order.first));
        EXPECT_EQ(board->currentFrame(), 2) << "one pipe is not enough";
        // Object 25 fills b1 and object 26 fills b2, whichever comes first; frame 2 of the clip
        // shows the pipe in place.
        EXPECT_EQ(board->childAs<rt::MovieClip>(order.first == 25 ? "b1" : "b2")->currentFrame(), 2);
        select(order.second);
        tapChild(*board, "w1");
        EXPECT_TRUE(MyVar::pipe_hitted1 && MyVar::pipe_hitted2 && MyVar::all_pipe_hitted);
        EXPECT_EQ(board->currentFrame(), 3);

        // A half-turned board is not kept: the next visit starts from the start angles, skipping the door.
        turn(*this, *board, 3);
        // Piece 3 starts at -90, so one quarter turn brings it to 0. This proves the board really
        // was changed before it is left.
        EXPECT_EQ(board->child("d3")->rotation(), 0);
        leave();
        board = open(kPipeBoard);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->currentFrame(), 3);
        for (int k = 1; k <= game::PipeBoardModel::kPieces; ++k)
            EXPECT_EQ(board->child("d" + std::to_string(k))->rotation(), game::PipeBoardModel::startAngles()[k - 1]) << k;
        leave();
    }
}

TEST_F(PipeBoardInPlay, TwentySevenQuarterTurnsOpenTheBoardAndCloseTheCloseUp) {
    // Sets what fitting both pipes would have set, so the board opens on frame 3, ready to turn.
    MyVar::all_pipe_hitted = MyVar::pipe_hitted1 = MyVar::pipe_hitted2 = true;
    rt::MovieClip* board = open(kPipeBoard);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->currentFrame(), 3);
    EXPECT_FALSE(glows(*board, 1)) << "nothing glows at the start";

    // A turn locks input for its half second; a second tap meanwhile is lost.
    tapChild(*board, "d11");
    EXPECT_FALSE(inputOn());
    // The second tap comes 200 ms into the turn. After 400 ms more the lock is gone, and a
    // rotation of 0, not 90, shows that one turn was counted.
    game.wait(200);
    press(centreOf(*board, "d11"));
    release(centreOf(*board, "d11"));
    game.wait(400);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(board->child("d11")->rotation(), 0);
    EXPECT_TRUE(glows(*board, 11));
    // From 0 through 90 to 180; the next pair goes on through -90 back to 0.
    turn(*this, *board, 11), turn(*this, *board, 11);
    EXPECT_EQ(board->child("d11")->rotation(), 180);
    EXPECT_TRUE(glows(*board, 11)) << "the straight piece glows upside down";
    turn(*this, *board, 11), turn(*this, *board, 11);  // back at 0 after four turns in all

    // Differs from the model test in piece 11, which has 0 here because the turns above left it at
    // its right angle. That leaves 26 turns to make.
    const int turns[game::PipeBoardModel::kPieces] = {3, 2, 1, 0, 3, 2, 1, 3, 3, 2, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0};
    // The last piece with a nonzero entry, so its third turn is the one that solves the board.
    const int lastTurned = 13;
    for (int k = 1; k <= game::PipeBoardModel::kPieces; ++k)
        for (int i = 0; i < turns[k - 1]; ++i) {
            EXPECT_FALSE(MyVar::pipes_used);
            tapChild(*board, "d" + std::to_string(k));
            // The solving turn is recorded at the tap, so that a save while the piece turns holds it.
            EXPECT_EQ(MyVar::pipes_used, k == lastTurned && i + 1 == turns[k - 1]) << "piece " << k;
            game.wait(game::kPipeTurnSeconds * 1000 + 100);
            // The glow must come with the last turn a piece needs and not before: piece 1 stays
            // dark after one and two turns and glows after three.
            EXPECT_EQ(glows(*board, k), i + 1 == turns[k - 1]) << "piece " << k << " after " << i + 1;
        }
    EXPECT_TRUE(MyVar::pipes_used);
    EXPECT_FALSE(glows(*board, 4)) << "piece 4 never turned and does not count";
    EXPECT_EQ(MyVar::BotCount, 5) << "the opening plays before the close-up closes";
    game.settle();
    EXPECT_TRUE(inputOn());
    // The count is cleared when the opening has played out, which is why it is read on both sides
    // of settle.
    EXPECT_EQ(MyVar::BotCount, 0);
    EXPECT_EQ(game.clip(kPipeBoard.hotspot)->currentFrame(), 3) << "closed, on the mended box's look";
}

TEST_F(PipeBoardInPlay, AContinuedGameKeepsTheFittedPipeButNeverATurnedPiece) {
    // One pipe of two is recorded as fitted, so the continued board has to show a mixed state: b1
    // empty on frame 1 and b2 filled on frame 2.
    MyVar::door_clicked = MyVar::pipe_hitted2 = true;
    GameHarness& again = saveAndContinue();  // what follows comes from the save store alone
    // The counts are set after the continue and before the view is entered, so the close-up shows
    // without any tap on the hotspot.
    MyVar::TopCount = kPipeBoard.top;
    MyVar::BotCount = kPipeBoard.bottom;
    again.ads().gotoAndStop("main");
    again.ads().gotoAndStop(kPipeBoard.view);
    again.wait(100);
    rt::MovieClip* board = findClass(*again.clip(kPipeBoard.hotspot), kPipeBoard.board);
    ASSERT_NE(board, nullptr);
    // The recorded door_clicked does not skip the door; that takes both pipes, as the board with
    // all_pipe_hitted set opens on frame 3.
    EXPECT_EQ(board->currentFrame(), 1) << "the door is shut again";
    // Tapped through the continued game and its own driver, since the board belongs to that game
    // and not to the fixture's first one.
    again.tap(again.driver->pathOf(board) + ".w2");
    EXPECT_EQ(board->currentFrame(), 2);
    EXPECT_EQ(board->childAs<rt::MovieClip>("b1")->currentFrame(), 1);
    EXPECT_EQ(board->childAs<rt::MovieClip>("b2")->currentFrame(), 2);
}

}  // namespace
