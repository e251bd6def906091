// The rotary dial's rules: a dragged handle stays under the finger and turns
// its ring a frame per 3 pixels, one way only, inside the travel and frame
// limits; a release settles the ring on a notch and a tap turns it one; the
// clue's positions open the box once the clue was seen.
#include <gtest/gtest.h>

#include "game/puzzles/dial_board_model.h"

using game::DialBoardModel;

namespace {

constexpr std::array<double, 4> kPlaced{100, 200, 100, 200};
enum Handle { A1, A2, A3, A4 };

/// A touch on `handle` (the finger on it at its x) that ends `dx` pixels away in `moves` equal moves.
void slide(DialBoardModel& dial, int handle, double dx, int moves = 1) {
    double from = dial.handleX(handle);
    dial.touchDown(handle, from);
    for (int i = 1; i <= moves; ++i) dial.drag(from + dx * i / moves);
    dial.release(from + dx);
}

void tap(DialBoardModel& dial, int handle) {
    dial.touchDown(handle, dial.handleX(handle) + 2);
    dial.release(dial.handleX(handle) + 3);
}

}  // namespace

TEST(DialBoardModel, TheDraggedHandleStaysUnderTheFingerAtAnySpeed) {
    for (int moves : {1, 3, 33}) {
        SCOPED_TRACE(testing::Message() << moves << " moves");
        DialBoardModel dial(kPlaced);
        dial.touchDown(A1, 120);  // the finger 20 pixels into the handle
        for (int i = 1; i <= moves; ++i) dial.drag(120 + 99.0 * i / moves);
        EXPECT_DOUBLE_EQ(dial.handleX(A1), 199) << "99 pixels of finger, 99 of handle";
        EXPECT_EQ(dial.ring1(), 34);
        dial.drag(150);  // back part way within the same touch
        EXPECT_DOUBLE_EQ(dial.handleX(A1), 130);
        EXPECT_EQ(dial.ring1(), 11);
    }
}

TEST(DialBoardModel, EachHandleMovesOneWayAndTurnsItsOwnRing) {
    struct Case {
        Handle handle;
        double dx;
        int ring1, ring2;
        double x;
    };
    // Both rings first on frame 13 (36 pixels of a1 and a3), then a drag of dx on the handle, still held.
    const Case cases[] = {
        {A1, +12, 17, 13, 148}, {A1, -12, 13, 13, 136},  // forward handle: right only
        {A2, -12, 9, 13, 188},  {A2, +12, 13, 13, 200},  // back handle: left only
        {A3, +12, 13, 17, 148}, {A3, -12, 13, 13, 136},
        {A4, -12, 13, 9, 188},  {A4, +12, 13, 13, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handle a" << c.handle + 1 << " dx " << c.dx);
        DialBoardModel dial(kPlaced);
        slide(dial, A1, 36, 4);
        slide(dial, A3, 36, 4);
        double from = dial.handleX(c.handle);
        dial.touchDown(c.handle, from);
        dial.drag(from + c.dx);
        EXPECT_EQ(dial.ring1(), c.ring1);
        EXPECT_EQ(dial.ring2(), c.ring2);
        EXPECT_DOUBLE_EQ(dial.handleX(c.handle), c.x);
    }
}

TEST(DialBoardModel, AReleaseSettlesTheRingOnItsNearestNotchAndATapTurnsItOne) {
    struct Case {
        const char* what;
        Handle handle;
        double dx;  ///< a drag of dx from the start, or 0 for a tap
        int ring;   ///< the frame its ring shows after the release
        double x;
    };
    // Ring 1 has a notch every 3 frames (9 pixels), ring 2 every 4 frames (12 pixels).
    const Case cases[] = {
        {"ring 1 a little short of notch 11", A1, 95, 34, 199},
        {"ring 1 a little past notch 11", A1, 102, 34, 199},
        {"ring 2 a little short of notch 8", A3, 91, 33, 196},
        {"ring 2 half way between notches 7 and 8", A3, 89, 33, 196},
        {"a tap on ring 1's forward handle", A1, 0, 4, 109},
        {"a tap on ring 2's forward handle", A3, 0, 5, 112},
        {"a tap on a back handle at the start", A2, 0, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialBoardModel dial(kPlaced);
        if (c.dx) slide(dial, c.handle, c.dx, 5);
        else tap(dial, c.handle);
        EXPECT_EQ(c.handle < A3 ? dial.ring1() : dial.ring2(), c.ring);
        EXPECT_DOUBLE_EQ(dial.handleX(c.handle), c.x);
        EXPECT_FALSE(dial.touchActive());
    }
    // Taps back from a notch and from between notches.
    DialBoardModel dial(kPlaced);
    slide(dial, A1, 99);
    tap(dial, A2);
    EXPECT_EQ(dial.ring1(), 31);
    EXPECT_DOUBLE_EQ(dial.handleX(A2), 191);
    tap(dial, A1);
    tap(dial, A1);
    EXPECT_EQ(dial.ring1(), 37);
}

TEST(DialBoardModel, RingsAndHandlesStopAtTheirLimits) {
    // A forward handle goes no further right than 290, however far the finger goes.
    DialBoardModel far(kPlaced);
    far.touchDown(A3, 100);
    far.drag(700);
    EXPECT_DOUBLE_EQ(far.handleX(A3), DialBoardModel::kRightmost);
    EXPECT_EQ(far.ring2(), 64);

    // Ring 1 never passes frame 63: its handle stops with it.
    DialBoardModel ring1({20, 200, 100, 200});
    ring1.touchDown(A1, 20);
    ring1.drag(300);
    EXPECT_EQ(ring1.ring1(), DialBoardModel::kRing1Frames);
    EXPECT_DOUBLE_EQ(ring1.handleX(A1), 20 + 3 * 62);

    // A back handle goes no further left than 90, nor further than its ring has frames to turn back.
    DialBoardModel back({100, 100, 100, 100});
    slide(back, A1, 63);  // ring 1 on frame 22
    back.touchDown(A2, 100);
    back.drag(0);
    EXPECT_DOUBLE_EQ(back.handleX(A2), DialBoardModel::kLeftmost);
    EXPECT_EQ(back.ring1(), 22 - 3);
    DialBoardModel atStart(kPlaced);
    atStart.touchDown(A2, 200);
    EXPECT_FALSE(atStart.drag(100));
    EXPECT_EQ(atStart.ring1(), 1);
    EXPECT_DOUBLE_EQ(atStart.handleX(A2), 200);
}

TEST(DialBoardModel, OneTouchDrivesOneHandleUntilItsRelease) {
    DialBoardModel dial(kPlaced);
    EXPECT_FALSE(dial.drag(150)) << "no touch yet";
    dial.touchDown(A1, 100);
    dial.touchDown(A3, 100);  // a second touch-down while one is active changes nothing
    EXPECT_EQ(dial.drivenHandle(), A1);
    EXPECT_TRUE(dial.drag(136));
    dial.release(136);
    EXPECT_FALSE(dial.drag(200));
    EXPECT_EQ(dial.ring1(), 13);
    EXPECT_EQ(dial.ring2(), 1);
}

TEST(DialBoardModel, SolvedOnTheCluePositionsOnlyOnceTheClueWasSeen) {
    struct Case {
        Handle settled;  ///< this handle's ring first settles on the clue's notch (ring 1 34, ring 2 33)
        int frame;       ///< then the other ring is dragged to this frame, the finger still down
        bool seen, solved;
    };
    const Case cases[] = {
        {A3, 33, true, false}, {A3, 34, true, true},  {A3, 35, true, true},  {A3, 36, true, false},
        {A1, 31, true, false}, {A1, 32, true, true},  {A1, 33, true, true},  {A1, 34, true, false},
        {A3, 34, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a" << c.settled + 1 << " settled, the other ring on " << c.frame);
        DialBoardModel dial({0, 200, 0, 200});
        slide(dial, c.settled, c.settled == A1 ? 99 : 96);
        Handle other = c.settled == A1 ? A3 : A1;
        dial.touchDown(other, 0);
        dial.drag(3.0 * (c.frame - 1));
        EXPECT_EQ(dial.solved(c.seen), c.solved);
    }
}

TEST(DialBoardModel, TheNotchAtThePointerNamesTheCluePositions) {
    EXPECT_EQ(DialBoardModel::notchAt(0, 1), 0);
    EXPECT_EQ(DialBoardModel::notchAt(0, 34), 11);
    EXPECT_EQ(DialBoardModel::notchAt(0, 35), -1) << "between notches";
    EXPECT_EQ(DialBoardModel::notchAt(0, 37), 0) << "a whole turn";
    EXPECT_EQ(DialBoardModel::notchAt(1, 33), 8);
    EXPECT_EQ(DialBoardModel::notchAt(1, 32), -1);
}
