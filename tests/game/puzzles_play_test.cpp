// The puzzle boards played on their real art by raw touches, drags and
// typing, each from its clue to its solved frame, re-opened afterwards.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/dial_board_model.h"
#include "game/puzzles/mail_computer_model.h"
#include "game/state/my_var.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "tests/game/puzzles_play_fixture.h"

using game::MyVar;

namespace {

// The exception makes a missing or differently typed child a readable test failure instead of a
// null dereference. The reference belongs to the clip as it is now; fetch it again after anything
// that rebuilds the parent.
rt::MovieClip& childClip(const rt::DisplayObject& parent, const std::string& name) {
    auto* clip = parent.childAs<rt::MovieClip>(name);
    if (!clip) throw std::logic_error("no clip \"" + name + "\"");
    return *clip;
}

int frameOf(const rt::DisplayObject& parent, const std::string& name) { return childClip(parent, name).currentFrame(); }

/// Slides a handle 3 pixels a move, the finger keeping pace with it, until its ring shows `frame`,
/// as a player watching the ring would (at most 80 moves); returns the moves made.
int slideUntil(PuzzleStage& stage, rt::MovieClip& board, const std::string& handle, const std::string& ring,
               int frame) {
    // Handles a1 and a3 are pushed right to turn their ring forward, the other two left to turn it
    // back. The pairs are a1 and a2 for ring m1, a3 and a4 for ring m2.
    double dx = handle == "a1" || handle == "a3" ? 3 : -3;
    rt::Point at = PuzzleStage::centre(*board.child(handle));
    stage.press(at);
    int moves = 0;
    // Solving takes the board away: the holder plays on.
    while (!game::MyVar::round_solved && board.childAs<rt::MovieClip>(ring)->currentFrame() != frame && moves < 80) {
        // The finger's position is kept here and not read back from the handle, so the count is
        // exactly the number of move events. The loop tests round_solved first because `board`
        // must not be read once solving has removed it.
        at.x += dx;
        stage.move(at);
        ++moves;
    }
    stage.release(at);
    return moves;
}

}  // namespace

// ---------------------------------------------------------------- rotary dial

TEST(DialBoardPlay, TheRingsOnTheCluePositionsOpenTheBoxAndGiveTheCard) {
    // round_seen stands for having seen the clue. Ring m1 starts on frame 1 and turns one frame
    // for each 3 pixels, so frame 34 takes 33 moves.
    PuzzleStage stage;
    MyVar::round_seen = true;
    rt::MovieClip& box = stage.open("Symbol65_436");
    stage.tap(*box.child("w1"));
    ASSERT_EQ(box.currentFrame(), 2);
    rt::MovieClip& board = childClip(box, "board");
    stage.shot("dial_start");
    EXPECT_EQ(slideUntil(stage, board, "a1", "m1", 34), 33) << "3 pixels a frame";
    // Frame 32 is one short of the notch on 33: m2's notches lie 4 frames apart, at 1, 5, 9 and so
    // on up to 33. The lock has to open from there by the time the finger lifts.
    slideUntil(stage, board, "a3", "m2", 32);
    EXPECT_TRUE(MyVar::round_solved);
    // The holder plays on to its last frame, 10, the only one on which sk is placed; tapping sk
    // earlier would find no such child.
    stage.frames(10);
    EXPECT_EQ(box.currentFrame(), 10);
    EXPECT_FALSE(stage.host().locked);
    stage.tap(*box.child("sk"));
    EXPECT_TRUE(MyVar::card_taken);
    EXPECT_EQ(stage.host().calls.back(), "subtakeInv 9");

    // The open state has to come from the MyVar flags, since the clip that was solved is gone and
    // a new one is built.
    stage.close(box);
    EXPECT_EQ(stage.open("Symbol65_436").currentFrame(), 10) << "re-opened on the open box";
}

TEST(DialBoardPlay, OvershootIsUndoneWithTheBackHandleAndTheResetStartsAgain) {
    PuzzleStage stage;
    rt::MovieClip& box = stage.open("Symbol65_436");
    stage.tap(*box.child("w1"));
    rt::MovieClip& board = childClip(box, "board");
    // Taken before any slide, because the handles travel with the finger and the reset must bring
    // this one back.
    double a1Placed = board.child("a1")->x();
    slideUntil(stage, board, "a1", "m1", 37);  // past the clue
    slideUntil(stage, board, "a3", "m2", 32);
    // From 37 back to 34 is a single notch of m1, whose notches lie 3 frames apart. Both rings now
    // stand where the lock would accept them, and only the missing clue keeps it shut.
    slideUntil(stage, board, "a2", "m1", 34);
    EXPECT_EQ(frameOf(board, "m1"), 34);
    EXPECT_FALSE(MyVar::round_solved) << "the right positions before the clue do nothing";
    stage.shot("dial_on_the_clue");

    stage.tap(*board.child("st"));
    // The reset replaces the board, so `board` is stale from here on and the new clip has to be
    // fetched from the box.
    rt::MovieClip& rebuilt = childClip(box, "board");
    EXPECT_EQ(frameOf(rebuilt, "m1"), 1);
    EXPECT_EQ(frameOf(rebuilt, "m2"), 1);
    EXPECT_DOUBLE_EQ(rebuilt.child("a1")->x(), a1Placed);
    // Setting the flag with the board already open shows that the clue is checked when the rings
    // are judged, not when the box opens. Frame 35 is one past m1's notch on 34.
    MyVar::round_seen = true;
    slideUntil(stage, rebuilt, "a1", "m1", 35);
    slideUntil(stage, rebuilt, "a3", "m2", 33);
    EXPECT_TRUE(MyVar::round_solved) << "rings on 35 and 33 after the reset";
}

// Eight moves of 12 pixels make 96 pixels, and 96 / 3 = 32 frames brings m1 from 1 to 33. That
// lies between the notches on 31 and 34, so the release turns it on to 34, and the handle follows
// by the 3 pixels this frame is worth. Ring m2 has wider notches, so one tap takes it from 1 to 5.
TEST(DialBoardPlay, AFastFingerKeepsItsHandleUnderItAndATapTurnsARingOneNotch) {
    PuzzleStage stage;
    rt::MovieClip& box = stage.open("Symbol65_436");
    stage.tap(*box.child("w1"));
    rt::MovieClip& board = childClip(box, "board");
    rt::DisplayObject& a1 = *board.child("a1");
    rt::Point at = PuzzleStage::centre(a1);
    stage.press(at);
    for (int i = 0; i < 8; ++i) {
        at.x += 12;  // four times the 3 pixels a frame of the ring asks
        stage.move(at);
        EXPECT_DOUBLE_EQ(PuzzleStage::centre(a1).x, at.x) << "the handle stays under the finger";
    }
    EXPECT_EQ(frameOf(board, "m1"), 33);
    stage.shot("dial_dragged");
    stage.release(at);
    EXPECT_EQ(frameOf(board, "m1"), 34) << "let go, the ring settles on its nearest notch";
    EXPECT_DOUBLE_EQ(PuzzleStage::centre(a1).x, at.x + 3);

    stage.tap(*board.child("a3"));
    EXPECT_EQ(frameOf(board, "m2"), 5) << "a tap turns the ring one notch";
    stage.tap(*board.child("a4"));
    EXPECT_EQ(frameOf(board, "m2"), 1);
    EXPECT_FALSE(MyVar::round_solved);
}

TEST(DialBoardPlay, TheMailCluesRingsStandAsTheDialsOnTheNotchesThatOpenTheBox) {
    PuzzleStage stage;
    rt::MovieClip& clue = stage.open("ClueDialRings");
    ASSERT_EQ(clue.numChildren(), 3) << "the well, then the outer and the inner ring";
    rt::MovieClip& box = stage.open("Symbol65_436");
    stage.tap(*box.child("w1"));
    rt::MovieClip& board = childClip(box, "board");
    struct Ring {
        const char* name;
        int frame;  ///< on a notch, and accepted by the lock
        int notch;  ///< the number the clue writes beside the rings
    };
    // Ring m1 has a notch every 3 frames, so (34 - 1) / 3 = 11; m2 has one every 4, so (33 - 1) /
    // 4 = 8. These must match what the clue shows.
    const Ring rings[] = {{"m1", 34, 11}, {"m2", 33, 8}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(rings[k].name);
        EXPECT_EQ(game::DialBoardModel::notchAt(k, rings[k].frame), rings[k].notch);
        rt::MovieClip& ring = childClip(board, rings[k].name);
        // The ring is set directly, without a drag, because only its drawn angle matters here.
        // Child 0 of the clue is the well, so ring k is compared with child k + 1.
        ring.gotoAndStop(rings[k].frame);
        ASSERT_EQ(ring.numChildren(), 1);
        EXPECT_NEAR(ring.childAt(0)->rotation(), clue.childAt(k + 1)->rotation(), 1e-6);
    }
    MyVar::round_seen = true;
    // The bare model repeats the check without a stage. Handles 0 and 2 start at x 100 and are
    // released at 100 + 3 * 33 = 199 and 100 + 3 * 32 = 196; no move is sent between, so the
    // release alone has to turn the ring.
    game::DialBoardModel dial({100, 200, 100, 200});
    dial.touchDown(0, 100);
    dial.release(100 + 3 * (rings[0].frame - 1));
    dial.touchDown(2, 100);
    dial.release(100 + 3 * (rings[1].frame - 1));
    EXPECT_TRUE(dial.solved(MyVar::round_seen)) << "the clue's notches open the box";
}

// ---------------------------------------------------------------- colour box

namespace {

/// Clicks a block and waits for its half turn.
void turn(PuzzleStage& stage, rt::MovieClip& board, int block) {
    // The 32 frames, just over a second, let the turn finish before the next touch.
    stage.tap(*board.child("b" + std::to_string(block)));
    stage.frames(32);
}

/// Two half turns: a turned block is picked up by the next touch, so the player lets it fall back
/// in place before clicking it again.
void turnTwice(PuzzleStage& stage, rt::MovieClip& board, int block) {
    turn(stage, board, block);
    // This tap only picks the block up and lets it fall back; it doesn't count as a turn.
    stage.tap(*board.child("b" + std::to_string(block)));
    turn(stage, board, block);
}

/// Drags a block onto the frame's mark for the next block.
void drop(PuzzleStage& stage, rt::MovieClip& board, int block) {
    // `ff` and its mark are looked up at every drop, because `ff` goes on one frame with each
    // block placed: 1 is empty, 5 holds all four.
    rt::MovieClip& frame = childClip(board, "ff");
    stage.dragOnto(*board.child("b" + std::to_string(block)), *frame.child("cc"));
}

}  // namespace

// Blocks 1 and 3 start upside down and need one turn; 2 and 4 start upright and need two, since a
// block has to be turned before it can be dropped. Block 2 gets its two turns on either side of a
// refused drop, which shows that a refusal leaves the block usable and in the state it was in.
TEST(ColourBoxPlay, UprightBlocksInTheClueOrderOpenTheBoxWithTheRemote) {
    PuzzleStage stage;
    MyVar::colourbox_seen = true;
    rt::MovieClip& box = stage.open("Symbol123_632");
    stage.tap(*box.child("w1"));
    rt::MovieClip& board = childClip(box, "board");
    // The clue is opened only for the picture and closed again before the board is touched.
    rt::MovieClip& clue = stage.open("ClueColourBox");  // as the colour box shows it
    clue.setPosition(520, 380);
    stage.shot("colour_box_start");
    stage.close(clue);

    turn(stage, board, 2);  // block 2 starts upright: one turn leaves it upside down
    drop(stage, board, 2);
    EXPECT_EQ(frameOf(board, "ff"), 1) << "upside down and out of order";
    EXPECT_TRUE(board.child("b2")->visible());

    turn(stage, board, 1);  // block 1 starts upside down
    drop(stage, board, 1);
    ASSERT_EQ(frameOf(board, "ff"), 2);
    EXPECT_FALSE(board.child("b1")->visible());

    turn(stage, board, 2);  // back upright
    drop(stage, board, 2);
    turn(stage, board, 3);
    drop(stage, board, 3);
    turnTwice(stage, board, 4);  // upright blocks need two half turns
    drop(stage, board, 4);
    EXPECT_TRUE(MyVar::blocks_solved);
    // The flag is set by the last drop itself; the frames are for the holder to reach frame 23,
    // where sk is placed.
    stage.frames(25);
    EXPECT_EQ(box.currentFrame(), 23);
    stage.tap(*box.child("sk"));
    EXPECT_EQ(stage.host().calls.back(), "subtakeInv 16");
}

// colourbox_seen is left unset here, so the blocks can all be placed but the box must not open.
// Block 1 also shows that a missed drop uses up its turn: upright and on the mark, it is still
// refused until it has been turned again.
TEST(ColourBoxPlay, ACompleteBoardWaitsForTheClueAndTheBlockMustLandOnTheMark) {
    PuzzleStage stage;
    rt::MovieClip& box = stage.open("Symbol123_632");
    stage.tap(*box.child("w1"));
    rt::MovieClip& board = childClip(box, "board");
    turn(stage, board, 1);
    stage.dragOnto(*board.child("b1"), *board.child("b3"));  // dropped beside the frame
    EXPECT_EQ(frameOf(board, "ff"), 1);
    EXPECT_TRUE(board.child("b1")->visible());
    stage.dragOnto(*board.child("b1"), *childClip(board, "ff").child("cc"));
    EXPECT_EQ(frameOf(board, "ff"), 1) << "every drop needs a new turn first";
    turnTwice(stage, board, 1);  // upside down and upright again
    drop(stage, board, 1);
    turnTwice(stage, board, 2);  // blocks 2 and 4 start upright, 3 does not
    drop(stage, board, 2);
    turn(stage, board, 3);
    drop(stage, board, 3);
    turnTwice(stage, board, 4);
    drop(stage, board, 4);
    EXPECT_EQ(frameOf(board, "ff"), 5);
    EXPECT_FALSE(MyVar::blocks_solved) << "the colour box's clue has not been seen";
    stage.frames(15);  // the iris reveal of the last block
    EXPECT_EQ(box.currentFrame(), 2);
    stage.shot("colour_box_complete");
}

// ---------------------------------------------------------------- chip board

TEST(ChipBoardPlay, SixChipsInTheirSocketPairsFixTheChips) {
    // The sockets work in pairs: chips 1 and 2 fit g1 or g2, 3 and 4 fit g3 or g4, 5 and 6 fit g5
    // or g6. The drops cross the first two pairs and go straight in the last, so both ways are
    // covered. The two flags set first make the board open on frame 3.
    PuzzleStage stage;
    MyVar::board_hitted = MyVar::pendrive_hitted = true;
    rt::MovieClip& board = stage.open("Symbol23_524");
    ASSERT_EQ(board.currentFrame(), 3);
    stage.tap(*board.child("w1"));
    ASSERT_EQ(board.currentFrame(), 4);
    EXPECT_TRUE(MyVar::nex);
    stage.shot("chips_start");

    stage.dragOnto(*board.child("c3"), *board.child("g5"));  // another pair's socket
    EXPECT_EQ(frameOf(board, "g5"), 1);
    EXPECT_TRUE(board.child("c3")->visible());

    struct Drop {
        const char* chip;
        const char* socket;
    };
    const Drop drops[] = {{"c1", "g2"}, {"c2", "g1"}, {"c4", "g3"}, {"c3", "g4"}, {"c6", "g6"}, {"c5", "g5"}};
    for (const Drop& d : drops) {
        SCOPED_TRACE(std::string(d.chip) + " into " + d.socket);
        stage.dragOnto(*board.child(d.chip), *board.child(d.socket));
        // The sixth chip sends the board on from frame 4, so its socket and chip are no longer
        // checked.
        if (MyVar::chip_fixed) break;
        EXPECT_EQ(frameOf(board, d.socket), 2);
        EXPECT_FALSE(board.child(d.chip)->visible());
    }
    EXPECT_TRUE(MyVar::chip_fixed);
    stage.frames(25);
    EXPECT_EQ(board.currentFrame(), 25);
    EXPECT_FALSE(stage.host().locked);
    stage.shot("chips_solved");
    stage.close(board);
    EXPECT_EQ(stage.open("Symbol23_524").currentFrame(), 25);
}

// Placed chips belong to the visit and not to the MyVar flags: leaving through `ff` and entering
// again by w1 gives empty sockets and all chips back. Chip 2 is of the right pair for g1, so its
// refusal is down to the filled socket alone.
TEST(ChipBoardPlay, TheBackControlLosesThePlacedChips) {
    PuzzleStage stage;
    MyVar::board_hitted = MyVar::pendrive_hitted = true;
    rt::MovieClip& board = stage.open("Symbol23_524");
    stage.tap(*board.child("w1"));
    stage.dragOnto(*board.child("c1"), *board.child("g1"));
    ASSERT_EQ(frameOf(board, "g1"), 2);
    stage.dragOnto(*board.child("c2"), *board.child("g1"));  // a filled socket
    EXPECT_TRUE(board.child("c2")->visible());
    stage.tap(*board.child("ff"));
    EXPECT_EQ(board.currentFrame(), 3);
    stage.tap(*board.child("w1"));
    EXPECT_EQ(frameOf(board, "g1"), 1);
    EXPECT_TRUE(board.child("c1")->visible());
}

// ---------------------------------------------------------------- pull-down screen

TEST(PullScreenPlay, PullingTheHandleDownOpensTheScreenDuringTheDrag) {
    PuzzleStage stage;
    rt::MovieClip& screen = stage.open("Symbol5copy3_487");
    stage.shot("screen_start");
    rt::DisplayObject& handle = *screen.child("n1");
    double startY = handle.y();
    rt::Point at = PuzzleStage::centre(handle);
    stage.press(at);
    // A frame has to pass after the touch before a move counts.
    stage.frames(1);
    stage.move({at.x - 20, at.y});  // sideways counts as down
    EXPECT_DOUBLE_EQ(handle.y(), startY + 5);
    int moves = 1;
    while (!MyVar::roll_opened && moves < 100) {
        // The count goes up before it is used, so move n is at 2n pixels below the start and each
        // one lies lower than the last. The handle goes 5 pixels per move whatever the distance,
        // and the goal is reached on the 30th, the sideways one included.
        stage.move({at.x + 30, at.y + 2 * ++moves});  // the finger need not stay on the handle
    }
    EXPECT_EQ(moves, 30);
    EXPECT_EQ(screen.currentFrame(), 2);
    stage.release(at);
    stage.shot("screen_solved");
    stage.close(screen);
    EXPECT_EQ(stage.open("Symbol5copy3_487").currentFrame(), 2);
    // The flag is read on opening: with it the new clip starts on frame 3 instead of 2.
    MyVar::project_clicked = true;
    rt::MovieClip& projected = stage.open("Symbol5copy3_487");
    EXPECT_EQ(projected.currentFrame(), 3);
    stage.shot("screen_projected");
}

TEST(PullScreenPlay, LettingGoLeavesTheHandleAndTheTopStopHoldsIt) {
    PuzzleStage stage;
    rt::MovieClip& screen = stage.open("Symbol5copy3_487");
    rt::DisplayObject& handle = *screen.child("n1");
    double startY = handle.y();
    stage.drag(handle, {0, -40}, 4, 1);
    EXPECT_DOUBLE_EQ(handle.y(), startY) << "the top stop";
    // Eight moves are sent, but the first follows the press with no frame between and is ignored:
    // 7 * 5 = 35 pixels.
    stage.drag(handle, {0, 40}, 8, 1);
    EXPECT_DOUBLE_EQ(handle.y(), startY + 35) << "the first move comes a frame after the touch";
    stage.move({0, 470});
    EXPECT_DOUBLE_EQ(handle.y(), startY + 35) << "released: moves do nothing";
    EXPECT_FALSE(MyVar::roll_opened);
}

// ---------------------------------------------------------------- key sequence

TEST(KeySequencePlay, TheMusicCluesKeysAsTheFirstFourPressesShowTheAddress) {
    // In the last case the final four of five presses are right, yet nothing opens, because the
    // first four are what counts. Each case gets a new stage, which clears the flags of the one
    // before.
    struct Case {
        std::vector<int> keys;
        bool seen, opens;
    };
    const Case cases[] = {
        {{1, 3, 2, 3}, true, true},
        {{1, 3, 2, 3}, false, false},
        {{2, 1, 3, 2, 3}, true, false},
    };
    for (const Case& c : cases) {
        PuzzleStage stage;
        MyVar::num_1323_seen = c.seen;
        rt::MovieClip& keys = stage.open("Symbol61_430");
        stage.tap(*keys.child("w1"));
        ASSERT_EQ(keys.currentFrame(), 2);
        if (c.opens) {
            rt::MovieClip& clue = stage.open("ClueKeys1323");  // as the music player shows it
            clue.setPosition(520, 340);
            stage.shot("keys_start");
            stage.close(clue);
        }
        for (int k : c.keys) {
            stage.tap(*keys.child("m" + std::to_string(k)));
            stage.frames(3);
        }
        // Enough frames to reach 45 if the keypad opens; otherwise it must still stand on 2 after
        // the same wait.
        stage.frames(50);
        EXPECT_EQ(MyVar::num_1323_used, c.opens);
        EXPECT_EQ(MyVar::mail_seen, c.opens);
        EXPECT_EQ(keys.currentFrame(), c.opens ? 45 : 2);
        EXPECT_FALSE(stage.host().locked);
        if (!c.opens) continue;
        stage.shot("keys_solved");
        EXPECT_EQ(keys.childAs<rt::TextField>("address")->text(), "PETER.HANS@WEBMARKS.NET");
        stage.close(keys);
        EXPECT_EQ(stage.open("Symbol61_430").currentFrame(), 45);
    }
}

// The presses are kept by the opened keypad, so closing it forgets them. No frames run between the
// taps here, so a press has to register at once.
TEST(KeySequencePlay, AFreshKeypadOnEveryVisit) {
    PuzzleStage stage;
    rt::MovieClip& first = stage.open("Symbol61_430");
    stage.tap(*first.child("w1"));
    for (int k : {1, 3, 2, 3}) stage.tap(*first.child("m" + std::to_string(k)));
    EXPECT_FALSE(MyVar::num_1323_used) << "before the music clue";
    stage.close(first);
    MyVar::num_1323_seen = true;
    rt::MovieClip& again = stage.open("Symbol61_430");
    EXPECT_EQ(again.currentFrame(), 1);
    stage.tap(*again.child("w1"));
    for (int k : {1, 3, 2, 3}) stage.tap(*again.child("m" + std::to_string(k)));
    EXPECT_TRUE(MyVar::num_1323_used);
}

// ---------------------------------------------------------------- the four glasses

TEST(FourGlassesPlay, EachDrinkFillsItsGlassAndTheFourthShowsTheCupsClue) {
    // The glasses share the one control w1; which is filled depends on the selected object: 39
    // fills b1, 40 b2, 37 b3 and 38 b4.
    PuzzleStage stage;
    rt::MovieClip& glasses = stage.open("Symbol145_216");
    stage.shot("glasses_start");
    stage.tap(*glasses.child("w1"));
    EXPECT_TRUE(stage.host().calls.empty()) << "no drink selected";
    struct Pour {
        int drink;
        const char* glass;
        bool* flag;
    };
    const Pour pours[] = {{37, "b3", &MyVar::coffee_hitted}, {40, "b2", &MyVar::juice_hitted2},
                          {38, "b4", &MyVar::tea_hitted}, {39, "b1", &MyVar::juice_hitted1}};
    for (const Pour& p : pours) {
        stage.host().selected = p.drink;
        stage.tap(*glasses.child("w1"));
        EXPECT_TRUE(*p.flag);
        EXPECT_EQ(stage.host().calls.back(), "coomonremo");
        // 39 is poured last and moves the whole clip to frame 2, so its glass is checked below,
        // where a new clip has to rebuild all four from the flags.
        if (p.drink != 39) {
            EXPECT_EQ(frameOf(glasses, p.glass), 2);
        }
    }
    EXPECT_TRUE(MyVar::all_glass_hitted);
    EXPECT_TRUE(MyVar::cups_seen);
    EXPECT_EQ(glasses.currentFrame(), 2);
    stage.shot("glasses_solved");
    stage.close(glasses);
    rt::MovieClip& again = stage.open("Symbol145_216");
    EXPECT_EQ(again.currentFrame(), 2);
    for (const char* g : {"b1", "b2", "b3", "b4"}) EXPECT_EQ(frameOf(again, g), 2) << g;
}

// ---------------------------------------------------------------- screw board

TEST(ScrewBoardPlay, FourScrewsInAnyOrderThenTheBoardAndThePendrive) {
    // The steps depend on each other: four screws with object 3, then the board with object 4 on
    // w2, then the pendrive with object 5 on w3.
    PuzzleStage stage;
    rt::MovieClip& board = stage.open("Symbol22_542");
    stage.tap(*board.child("w1"));
    ASSERT_EQ(board.currentFrame(), 2);
    stage.shot("screws_start");
    stage.host().selected = 3;
    const char* order[] = {"rtrete_549", "weretre_544", "retert_548"};
    for (const char* screw : order) {
        stage.tap(*childClip(board, screw).child("w1"));
        stage.frames(20);
        EXPECT_EQ(stage.host().selected, 3) << "the screw stays selected";
    }
    // Closing with three screws out shows that each one is remembered by itself: in the new clip
    // they rest on frame 16, and the fourth is still on 1.
    stage.close(board);
    rt::MovieClip& again = stage.open("Symbol22_542");
    stage.tap(*again.child("w1"));
    for (const char* screw : order) EXPECT_EQ(frameOf(again, screw), 16) << screw;
    EXPECT_EQ(frameOf(again, "rtetert_547"), 1);
    stage.tap(*childClip(again, "rtetert_547").child("w1"));
    stage.frames(20);
    EXPECT_TRUE(MyVar::all_screw_hitted);
    // Object 3 is taken from the player only after the last screw; until then it stays selected.
    EXPECT_EQ(stage.host().calls.back(), "removeObject 3");
    stage.frames(10);
    ASSERT_EQ(again.currentFrame(), 10);

    stage.host().selected = 5;
    stage.tap(*again.child("w2"));
    EXPECT_FALSE(MyVar::board_hitted) << "the pendrive before the board";
    stage.host().selected = 4;
    stage.tap(*again.child("w2"));
    EXPECT_TRUE(MyVar::board_hitted);
    stage.frames(15);
    ASSERT_EQ(again.currentFrame(), 24);
    stage.host().selected = 5;
    stage.tap(*again.child("w3"));
    EXPECT_TRUE(MyVar::pendrive_hitted);
    EXPECT_EQ(again.currentFrame(), 25);
    EXPECT_FALSE(stage.host().locked);
    stage.shot("screws_solved");
}

// ---------------------------------------------------------------- mail address

TEST(MailComputerPlay, TheAddressTypedInEitherCaseAfterItsClueShowsTheDialClue) {
    struct Case {
        std::string typed;
        bool seen, accepted;
    };
    const Case cases[] = {
        {"peter.hans@webmarks.net", true, true},
        // Typed a character at a time, the address is accepted as its last letter arrives, so a
        // space can only spoil it in front.
        {" peter.hans@webmarks.net", true, false},
        {"peter.hans@webmarks.net", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PuzzleStage stage;
        MyVar::mail_seen = c.seen;
        rt::MovieClip& mail = stage.open("Symbol67_463");
        stage.tap(*mail.child("w1"));
        EXPECT_TRUE(MyVar::btn_clicked);
        // The text field must have the focus by frame 8, or type() throws.
        stage.frames(8);
        ASSERT_EQ(mail.currentFrame(), 8);
        if (c.accepted) stage.shot("mail_start");
        stage.type(c.typed);
        if (!c.accepted) {
            EXPECT_EQ(mail.childAs<rt::TextField>("txt1")->text(), game::mailUpperCased(c.typed));
            EXPECT_FALSE(MyVar::mail_used);
            stage.close(mail);
            // btn_clicked outlives the clip, so a new one goes straight to frame 8 without another
            // tap on w1.
            EXPECT_EQ(stage.open("Symbol67_463").currentFrame(), 8) << "an empty field again";
            continue;
        }
        EXPECT_TRUE(MyVar::mail_used);
        stage.frames(10);
        EXPECT_EQ(mail.currentFrame(), 15);
        // This flag is the one the dial's lock asks for, so solving the mail makes the dial
        // solvable.
        EXPECT_TRUE(MyVar::round_seen);
        stage.shot("mail_solved");
        stage.close(mail);
        EXPECT_EQ(stage.open("Symbol67_463").currentFrame(), 15);
    }
}

// ---------------------------------------------------------------- boards taken away mid-touch

TEST(PuzzleBoardsPlay, ABoardClosedDuringATouchLeavesNoListenerBehind) {
    struct Case {
        const char* symbol;
        const char* piece;  // path below the opened clip
        bool* flag;         // set before opening
    };
    const Case cases[] = {
        {"Symbol65_436", "board.a1", &MyVar::round_seen},
        {"Symbol123_632", "board.b1", &MyVar::colourbox_seen},
        {"Symbol23_524", "c1", &MyVar::pendrive_hitted},
        {"Symbol5copy3_487", "n1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        PuzzleStage stage;
        if (c.flag) *c.flag = true;
        rt::MovieClip& clip = stage.open(c.symbol);
        if (rt::DisplayObject* w1 = clip.child("w1")) stage.tap(*w1);
        std::string path = c.piece;
        rt::DisplayObject* owner = &clip;
        // Walks down one clip per dot: "board.a1" first makes `owner` the board and leaves "a1" as
        // the piece, while "c1" has no dot and stays below the opened clip.
        for (size_t dot; (dot = path.find('.')) != std::string::npos; path = path.substr(dot + 1))
            owner = owner->child(path.substr(0, dot));
        rt::DisplayObject* piece = owner->child(path);
        ASSERT_NE(piece, nullptr);
        rt::Point at = PuzzleStage::centre(*piece);
        stage.press(at);
        stage.frames(2);
        stage.move({at.x + 6, at.y + 6});
        // The clip goes away with the finger still down. From here only the saved point `at` is
        // used, since `clip`, `owner` and `piece` may no longer exist.
        stage.close(clip);
        stage.move({at.x + 12, at.y + 12});
        stage.frames(2);
        stage.release(at);
        rt::Stage& s = stage.runtime().stage();
        // A drag that listens on the stage has to remove those listeners when its board leaves, or
        // later touches would reach a board that is gone.
        EXPECT_FALSE(s.hasListeners(rt::EventType::TouchUp));
        EXPECT_FALSE(s.hasListeners(rt::EventType::PointerMove));
    }
}
