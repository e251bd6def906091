// The hexagonal tile swap board: its rules on the model.
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/tile_board_model.h"

using game::TileBoardModel;

namespace {

/// Centres of the cells on a grid of unit cells, rows offset by half a cell: two cells share a side at distance 1.
std::map<int, std::pair<double, double>> cellCentres() {
    std::map<int, std::pair<double, double>> centres;
    int cell = 1;
    for (int row = 0; row < 7; ++row) {
        int length = TileBoardModel::rowLengths()[row];
        for (int col = 0; col < length; ++col) centres[cell++] = {col - (length - 1) / 2.0, row * std::sqrt(3) / 2};
    }
    return centres;
}

TEST(TileBoardModel, NeighbourTableIsSymmetricAndIsExactlyTheCellsSharingASide) {
    auto centres = cellCentres();
    int corners = 0, edges = 0, inner = 0;
    for (int a = 1; a <= TileBoardModel::kCells; ++a) {
        for (int b = 1; b <= TileBoardModel::kCells; ++b) {
            double dx = centres[a].first - centres[b].first, dy = centres[a].second - centres[b].second;
            bool touching = a != b && std::abs(std::hypot(dx, dy) - 1) < 1e-9;
            EXPECT_EQ(TileBoardModel::areNeighbours(a, b), touching) << a << " and " << b;
            EXPECT_EQ(TileBoardModel::areNeighbours(a, b), TileBoardModel::areNeighbours(b, a)) << a << " and " << b;
        }
        size_t n = TileBoardModel::neighbours(a).size();
        corners += n == 3, edges += n == 4, inner += n == 6;
    }
    EXPECT_EQ(corners, 6);
    EXPECT_EQ(edges, 12);
    EXPECT_EQ(inner, 19);
    for (int corner : {1, 4, 16, 22, 34, 37}) EXPECT_EQ(TileBoardModel::neighbours(corner).size(), 3u) << corner;
}

TEST(TileBoardModel, StartsWithSevenDiamondsOffTheBorder) {
    TileBoardModel board;
    std::vector<int> fours;
    for (int c = 1; c <= TileBoardModel::kCells; ++c)
        if (board.kind(c) == 4) fours.push_back(c);
    EXPECT_EQ(fours, (std::vector<int>{5, 7, 14, 17, 19, 26, 35}));
    EXPECT_EQ(TileBoardModel::rightBorder(), (std::vector<int>{4, 9, 15, 22, 28, 33, 37}));
    EXPECT_FALSE(board.borderRight());
}

TEST(TileBoardModel, OnlyASideNeighbourOfTheFirstSelectionStartsASwap) {
    struct Case { int first, second; TileBoardModel::Click result; };
    const Case cases[] = {
        {14, 14, TileBoardModel::Click::Ignored},      // the selected tile again
        {14, 22, TileBoardModel::Click::Ignored},      // two steps away
        {1, 7, TileBoardModel::Click::Ignored},        // a corner and a cell beyond its neighbours
        {14, 15, TileBoardModel::Click::SwapStarted},  // same row
        {14, 21, TileBoardModel::Click::SwapStarted},  // the row below
        {16, 23, TileBoardModel::Click::SwapStarted},  // a corner
    };
    for (const Case& c : cases) {
        TileBoardModel board;
        EXPECT_EQ(board.click(c.first), TileBoardModel::Click::Selected);
        EXPECT_EQ(board.click(c.second), c.result) << c.first << " then " << c.second;
        EXPECT_EQ(board.first(), c.first) << "the first selection stays";
        EXPECT_EQ(board.second(), c.result == TileBoardModel::Click::SwapStarted ? c.second : 0);
    }
}

/// 24 swaps that bring every diamond to the right-hand border.
const int kSolvingSwaps[][2] = {{7, 3},   {3, 4},   {14, 9},  {19, 13}, {13, 14}, {14, 15}, {26, 20}, {20, 21},
                                {21, 22}, {35, 31}, {31, 26}, {26, 27}, {27, 28}, {17, 18}, {18, 19}, {19, 20},
                                {20, 27}, {27, 33}, {5, 6},   {6, 12},  {12, 19}, {19, 26}, {26, 32}, {32, 37}};

void swapTiles(TileBoardModel& board, int a, int b) {
    board.click(a);
    ASSERT_EQ(board.click(b), TileBoardModel::Click::SwapStarted) << a << " " << b;
    EXPECT_EQ(board.click(1), TileBoardModel::Click::Ignored) << "no click while the tiles slide";
    board.finishSwap();
    EXPECT_EQ(board.first(), 0);
    EXPECT_EQ(board.second(), 0);
}

TEST(TileBoardModel, SwapsExchangeKindsAndTheBorderTestNeedsBothClues) {
    TileBoardModel board;
    swapTiles(board, 3, 4);  // kinds 1 and 3
    EXPECT_EQ(board.kind(3), 3);
    EXPECT_EQ(board.kind(4), 1);
    swapTiles(board, 4, 3);
    swapTiles(board, 24, 25);  // two of a kind: nothing changes
    EXPECT_EQ(board.kind(24), 1);
    EXPECT_EQ(board.kind(25), 1);

    for (const auto& s : kSolvingSwaps) {
        EXPECT_FALSE(board.borderRight());
        swapTiles(board, s[0], s[1]);
    }
    EXPECT_TRUE(board.borderRight());
    int diamonds = 0;
    for (int c = 1; c <= TileBoardModel::kCells; ++c) diamonds += board.kind(c) == 4;
    EXPECT_EQ(diamonds, 7);
    struct Clues { bool diamond, blue, solved; };
    for (Clues c : {Clues{false, false, false}, Clues{true, false, false}, Clues{false, true, false},
                    Clues{true, true, true}})
        EXPECT_EQ(board.solved(c.diamond, c.blue), c.solved) << c.diamond << c.blue;
}

}  // namespace

// The board in the game, by raw touches.
#include "game/puzzles/tile_board.h"
#include "game/state/my_var.h"
#include "tests/game/puzzles_boards_fixture.h"

namespace {

using TileBoardInPlay = PuzzleBoardsTest;
using game::MyVar;

/// Taps two cells and lets the slide end.
void swapByTouch(PuzzleBoardsTest& t, rt::MovieClip& board, int a, int b) {
    t.tapChild(board, "c" + std::to_string(a));
    t.tapChild(board, "c" + std::to_string(b));
    // The slide length is in seconds and wait takes milliseconds. The extra 100 lets the swap
    // finish, as the next tap would otherwise meet the input lock.
    t.game.wait(game::kTileSlideSeconds * 1000 + 100);
}

// The tile clips are named m and the cell number, apart from the c clips that take the touches; a
// tile's frame number is its kind.
int kindShown(const rt::MovieClip& board, int cell) {
    return board.childAs<rt::MovieClip>("m" + std::to_string(cell))->currentFrame();
}

TEST_F(TileBoardInPlay, SolvedFromBothCluesItOpensAndGivesTheSlideOnce) {
    MyVar::diamond_seen = MyVar::blue_seen = true;
    rt::MovieClip* board = open(kTileBoard);
    ASSERT_NE(board, nullptr);
    tapChild(*board, "w2");
    ASSERT_EQ(board->currentFrame(), 2);
    for (int cell = 1; cell <= TileBoardModel::kCells; ++cell) EXPECT_EQ(kindShown(*board, cell), TileBoardModel().kind(cell));

    // A slide: both tiles glow and move under the input lock, then land home with their kinds exchanged.
    tapChild(*board, "c7");
    EXPECT_FALSE(board->child("m7")->filters().empty());
    tapChild(*board, "c3");
    EXPECT_FALSE(inputOn());
    rt::Point homeOf7{board->child("m7")->x(), board->child("m7")->y()};
    game.wait(200);
    EXPECT_NE(board->child("m7")->x(), homeOf7.x) << "the tile is on its way";
    game.wait(300);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(board->child("m7")->x(), homeOf7.x);
    EXPECT_EQ(kindShown(*board, 3), 4);
    EXPECT_EQ(kindShown(*board, 7), 1);
    EXPECT_TRUE(board->child("m7")->filters().empty() && board->child("m3")->filters().empty());

    for (const auto& s : kSolvingSwaps)
        if (&s != &kSolvingSwaps[0] && &s != &std::end(kSolvingSwaps)[-1]) swapByTouch(*this, *board, s[0], s[1]);
    // The solving swap is recorded at the tap, so that a save while the tiles slide holds it.
    EXPECT_FALSE(MyVar::diamond_used);
    tapChild(*board, "c" + std::to_string(std::end(kSolvingSwaps)[-1][0]));
    tapChild(*board, "c" + std::to_string(std::end(kSolvingSwaps)[-1][1]));
    EXPECT_FALSE(inputOn()) << "the tiles slide";
    EXPECT_TRUE(MyVar::diamond_used);
    game.settle();
    EXPECT_EQ(board->currentLabel(), "s2");
    press(centreOf(*board, "sk"));
    EXPECT_TRUE(MyVar::slide_taken);
    release(centreOf(*board, "sk"));
    game.settle();
    EXPECT_TRUE(held(10));
    leave();
    board = open(kTileBoard);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->currentLabel(), "s2");
    EXPECT_FALSE(board->child("sk")->visible());
}

TEST_F(TileBoardInPlay, ARightBorderCountsOnlyAfterASwapMadeOnceBothCluesAreSeen) {
    rt::MovieClip* board = open(kTileBoard);
    ASSERT_NE(board, nullptr);
    tapChild(*board, "w2");
    // None of these swaps touches 24 or 25, so the two circles can be exchanged later without
    // disturbing the border.
    for (const auto& s : kSolvingSwaps) swapByTouch(*this, *board, s[0], s[1]);
    EXPECT_FALSE(MyVar::diamond_used) << "no clue seen";

    // Neither the selected tile again nor a cell two steps away swaps; the selection stays.
    tapChild(*board, "c24");
    for (int other : {24, 26, 12}) tapChild(*board, "c" + std::to_string(other));
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(board->child("m24")->filters().empty());

    MyVar::diamond_seen = true;
    tapChild(*board, "c25");  // 24 and 25 are both circles: the slide plays and nothing changes
    game.wait(500);
    EXPECT_FALSE(MyVar::diamond_used) << "one clue only";
    // Setting the second flag is not enough by itself: it takes one more swap to have the finished
    // border judged.
    MyVar::blue_seen = true;
    swapByTouch(*this, *board, 24, 25);
    EXPECT_TRUE(MyVar::diamond_used);
    game.settle();

    // Re-opened before the slide is taken, the board is open at once.
    leave();
    board = open(kTileBoard);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->currentLabel(), "s2");
    EXPECT_TRUE(board->child("sk")->visible());
}

TEST_F(TileBoardInPlay, ReopeningDiscardsAHalfDoneBoard) {
    rt::MovieClip* board = open(kTileBoard);
    ASSERT_NE(board, nullptr);
    tapChild(*board, "w2");
    swapByTouch(*this, *board, 3, 4);
    // Cell 4 starts as kind 3 and gets kind 1 from cell 3; seeing 3 again after reopening shows
    // that the unfinished layout was dropped.
    EXPECT_EQ(kindShown(*board, 4), 1);
    leave();
    board = open(kTileBoard);
    ASSERT_NE(board, nullptr);
    tapChild(*board, "w2");
    EXPECT_EQ(kindShown(*board, 4), 3);
}

}  // namespace
