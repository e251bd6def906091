// The block-fitting boards' rules: half turns before each drag, the fixed
// order and the upright block on the colour-box board; chip pairs on the
// chip board.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/chip_board_model.h"
#include "game/puzzles/colour_box_board_model.h"

using game::ChipBoardModel;
using game::ColourBoxBoardModel;

namespace {

/// One click on the block and the end of its half turn.
void turn(ColourBoxBoardModel& box, int block) {
    ASSERT_TRUE(box.startTurn(block));
    box.turnEnded(block);
}

/// Turns, drags and drops a block on the target's mark; whether it fitted.
bool dropOnMark(ColourBoxBoardModel& box, int block) {
    if (!box.touchDown(block)) return false;
    return box.release(true);
}

}  // namespace

TEST(ColourBoxBoardModel, BlocksFitOnlyUprightInOrderAndOnTheMark) {
    ColourBoxBoardModel box({180, 0, 180, 180});
    EXPECT_FALSE(box.touchDown(0)) << "a block needs a turn before it can be dragged";

    turn(box, 1);  // block 2 turned upside down
    EXPECT_FALSE(dropOnMark(box, 1)) << "upside down and out of order";
    EXPECT_EQ(box.nextExpected(), 1);

    turn(box, 0);  // block 1 upright now
    ASSERT_TRUE(box.touchDown(0));
    EXPECT_FALSE(box.release(false)) << "dropped beside the mark";
    EXPECT_FALSE(box.draggable(0)) << "every drop, failed or not, ends the block's draggability";

    turn(box, 0);  // upside down again
    turn(box, 0);  // and upright: a block needs two turns when the first one leaves it upside down
    EXPECT_DOUBLE_EQ(box.angle(0), 0);
    EXPECT_TRUE(dropOnMark(box, 0));
    EXPECT_TRUE(box.placed(0));
    EXPECT_FALSE(box.startTurn(0)) << "a placed block does not turn again";

    turn(box, 2);  // block 3 upright, but block 2 is expected
    EXPECT_FALSE(dropOnMark(box, 2));
    turn(box, 1);  // block 2: 0 -> 180 -> 0
    EXPECT_TRUE(dropOnMark(box, 1));
    turn(box, 2);
    turn(box, 2);
    EXPECT_TRUE(dropOnMark(box, 2));
    EXPECT_FALSE(box.complete());
    turn(box, 3);
    EXPECT_TRUE(dropOnMark(box, 3));
    EXPECT_TRUE(box.complete());
}

TEST(ColourBoxBoardModel, OneDragAtATimeAndEveryDropNeedsNewTurns) {
    ColourBoxBoardModel box({180, 180, 180, 180});
    turn(box, 0);
    turn(box, 1);
    ASSERT_TRUE(box.touchDown(0));
    EXPECT_FALSE(box.touchDown(1)) << "a touch-down during a drag is ignored";
    EXPECT_FALSE(box.startTurn(1)) << "nor does a block turn under a drag";
    box.release(false);
    EXPECT_FALSE(box.draggable(1)) << "block 2 was turned before the drop and needs a new turn";
    EXPECT_FALSE(box.touchDown(1));
}

TEST(ChipBoardModel, ChipsGoIntoEitherFreeSocketOfTheirPair) {
    struct Placed {
        int chip, socket;
    };
    struct Case {
        int chip;                     // 0..5
        std::vector<int> overlapped;  // sockets under the drag copy
        std::vector<Placed> before;   // chips placed earlier
        int socket;                   // the socket filled, 0 for none
    };
    const Case cases[] = {
        {0, {1}, {}, 1},
        {0, {2}, {}, 2},
        {1, {1, 2}, {}, 1},        // both free: the lower-numbered
        {1, {1, 2}, {{0, 1}}, 2},  // the filled one is skipped
        {2, {1}, {}, 0},           // a socket of another pair
        {4, {3, 4}, {}, 0},
        {3, {3}, {{2, 3}}, 0},     // a filled socket
        {5, {}, {}, 0},            // dropped over nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chip " << c.chip + 1);
        ChipBoardModel chips;
        for (const Placed& p : c.before) {
            ASSERT_TRUE(chips.touchDown(p.chip));
            ASSERT_EQ(chips.release([&](int s) { return s == p.socket; }), p.socket);
        }
        ASSERT_TRUE(chips.touchDown(c.chip));
        auto overlaps = [&](int socket) {
            return std::find(c.overlapped.begin(), c.overlapped.end(), socket) != c.overlapped.end();
        };
        EXPECT_EQ(chips.release(overlaps), c.socket);
        EXPECT_EQ(chips.placed(c.chip), c.socket != 0);
        EXPECT_FALSE(chips.dragging());
    }
}

TEST(ChipBoardModel, CompleteAfterTheSixthChipInAnyOrder) {
    ChipBoardModel chips;
    const int order[] = {5, 2, 0, 4, 1, 3};
    const int socketOf[] = {2, 1, 3, 4, 6, 5};
    for (int chip : order) {
        EXPECT_FALSE(chips.complete());
        ASSERT_TRUE(chips.touchDown(chip));
        EXPECT_FALSE(chips.touchDown((chip + 1) % 6)) << "one drag at a time";
        EXPECT_EQ(chips.release([&](int s) { return s == socketOf[chip]; }), socketOf[chip]);
        EXPECT_FALSE(chips.touchDown(chip)) << "a placed chip stays where it is";
    }
    EXPECT_TRUE(chips.complete());
}
