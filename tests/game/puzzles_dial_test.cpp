// The rotary dial's rules: one 3-pixel step per move over a listening handle,
// one-way handles, the rings' and handles' travel limits, the clue.
#include <gtest/gtest.h>

#include "game/puzzles/dial_model.h"

using game::DialModel;

namespace {

constexpr std::array<double, 4> kPlaced{100, 200, 100, 200};
enum Handle { A1, A2, A3, A4 };

/// Drives `handle` by `steps` moves of `dx` pixels each from screen x `fromX`; returns the last x.
double drive(DialModel& dial, int handle, int steps, double dx, double fromX) {
    double x = fromX;
    for (int i = 0; i < steps; ++i) dial.moveOver(handle, x += dx);
    return x;
}

}  // namespace

TEST(DialModel, FirstMoveCountsAsRightBecauseThePreviousXStartsAtZero) {
    DialModel dial(kPlaced);
    dial.touchDown(A1);
    EXPECT_TRUE(dial.moveOver(A1, 400));
    EXPECT_EQ(dial.ring1(), 2);
    EXPECT_DOUBLE_EQ(dial.handleX(A1), 103);
}

TEST(DialModel, OneStepPerMoveHoweverFarThePointerWent) {
    DialModel dial(kPlaced);
    dial.touchDown(A3);
    dial.moveOver(A3, 10);
    dial.moveOver(A3, 300);  // 290 pixels in one event
    EXPECT_EQ(dial.ring2(), 3);
    EXPECT_DOUBLE_EQ(dial.handleX(A3), 106);
}

TEST(DialModel, EachHandleMovesOneWayAndTurnsItsOwnRing) {
    struct Case {
        Handle handle;
        double dx;
        int ring1, ring2;
        double x;
    };
    // After five moves right to bring both rings to frame 6, one move of dx on the handle.
    const Case cases[] = {
        {A1, +5, 7, 6, 118}, {A1, -5, 6, 6, 115},  // forward handle: right only
        {A2, -5, 5, 6, 197}, {A2, +5, 6, 6, 200},  // back handle: left only
        {A3, +5, 6, 7, 118}, {A3, -5, 6, 6, 115},
        {A4, -5, 6, 5, 197}, {A4, +5, 6, 6, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handle a" << c.handle + 1 << " dx " << c.dx);
        DialModel dial(kPlaced);
        dial.touchDown(A1);
        double x = drive(dial, A1, 5, 5, 0);
        dial.release();
        dial.touchDown(A3);
        x = drive(dial, A3, 5, 5, x);
        dial.release();
        dial.touchDown(c.handle);
        dial.moveOver(c.handle, x + c.dx);
        EXPECT_EQ(dial.ring1(), c.ring1);
        EXPECT_EQ(dial.ring2(), c.ring2);
        EXPECT_DOUBLE_EQ(dial.handleX(c.handle), c.x);
    }
}

TEST(DialModel, RingsAndHandlesStopAtTheirLimits) {
    // Rings stop at frame 1 going back.
    DialModel atStart(kPlaced);
    atStart.touchDown(A2);
    atStart.moveOver(A2, 500);  // first move: right, nothing for a back handle
    EXPECT_FALSE(atStart.moveOver(A2, 400));
    EXPECT_EQ(atStart.ring1(), 1);
    EXPECT_DOUBLE_EQ(atStart.handleX(A2), 200);

    // A forward handle stops once its x is above 290: from 100 it makes 64 steps to 292.
    DialModel far(kPlaced);
    far.touchDown(A3);
    drive(far, A3, 100, 1, 0);
    EXPECT_EQ(far.ring2(), 65);
    EXPECT_DOUBLE_EQ(far.handleX(A3), 292);

    // Ring 1 never passes frame 63, even while its handle still has travel.
    DialModel ring1({20, 200, 100, 200});
    ring1.touchDown(A1);
    drive(ring1, A1, 100, 1, 0);
    EXPECT_EQ(ring1.ring1(), DialModel::kRing1Frames);
    EXPECT_DOUBLE_EQ(ring1.handleX(A1), 20 + 3 * 62);

    // Ring 2 never passes frame 72.
    DialModel ring2({100, 200, 0, 200});
    ring2.touchDown(A3);
    drive(ring2, A3, 100, 1, 0);
    EXPECT_EQ(ring2.ring2(), DialModel::kRing2Frames);

    // A back handle stops once its x is below 90, leaving the ring where it is.
    DialModel back({100, 100, 100, 100});
    back.touchDown(A1);
    double x = drive(back, A1, 20, 1, 0);
    back.release();
    back.touchDown(A2);
    drive(back, A2, 20, -1, x);
    EXPECT_DOUBLE_EQ(back.handleX(A2), 88);
    EXPECT_EQ(back.ring1(), 21 - 4);
}

TEST(DialModel, MovesCountOnlyWhileATouchIsActiveAndOverAHandleThatListens) {
    DialModel dial(kPlaced);
    EXPECT_FALSE(dial.moveOver(A1, 50));  // no touch yet
    dial.touchDown(A1);
    dial.touchDown(A3);  // a second touch-down while one is active changes nothing
    EXPECT_EQ(dial.drivenHandle(), A1);
    EXPECT_FALSE(dial.listening(A3));
    EXPECT_FALSE(dial.moveOver(A3, 50));
    EXPECT_TRUE(dial.moveOver(A1, 60));
    dial.release();
    EXPECT_FALSE(dial.moveOver(A1, 70));

    // A handle touched earlier in this build takes over when the finger crosses it.
    dial.touchDown(A3);
    EXPECT_TRUE(dial.moveOver(A1, 80));
    EXPECT_EQ(dial.drivenHandle(), A1);
    EXPECT_EQ(dial.ring1(), 3);
    EXPECT_EQ(dial.ring2(), 1);
}

TEST(DialModel, SolvedOnTheCluePositionsOnlyOnceTheClueWasSeen) {
    struct Case {
        int ring1Steps, ring2Steps;
        bool seen, solved;
    };
    const Case cases[] = {
        {33, 31, true, true},  {34, 32, true, true},   {33, 32, true, true}, {34, 31, true, true},
        {32, 31, true, false}, {35, 31, true, false},  {33, 30, true, false}, {33, 33, true, false},
        {33, 31, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ring1Steps << " and " << c.ring2Steps << " steps");
        DialModel dial({0, 200, 0, 200});
        dial.touchDown(A1);
        double x = drive(dial, A1, c.ring1Steps, 1, 0);
        dial.release();
        dial.touchDown(A3);
        drive(dial, A3, c.ring2Steps, 1, x);
        EXPECT_EQ(dial.solved(c.seen), c.solved);
    }
}
