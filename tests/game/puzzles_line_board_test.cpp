// The line-connect board: its rules on the model.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/line_board_model.h"

using game::LineBoardModel;

namespace {

/// A stroke that touches the dots in `touched`, one group per frame.
LineBoardModel strokeOver(const std::vector<std::set<int>>& frames) {
    LineBoardModel stroke;
    // One call stands for one frame. The predicate tells whether the finger is over a dot, and a
    // group of two dots still adds just one to the order.
    for (const auto& under : frames) stroke.reachFirst([&under](int dot) { return under.count(dot) > 0; });
    return stroke;
}

// Turns 1, 7 into the groups {1}, {7}. With both in one group the model would choose by number,
// and the order under test would be lost.
std::vector<std::set<int>> oneDotAFrame(const std::vector<int>& dots) {
    std::vector<std::set<int>> frames;
    for (int d : dots) frames.push_back({d});
    return frames;
}

// A reached dot is not taken again, so the second visits to P7, P2 and P1 need the dots 11, 12 and
// 13. The swaps put them there: dot 3 exchanges 1 for 13, and dot 6 exchanges 2 for 12 and 7 for
// 11.
TEST(LineBoardModel, TheAnswerVisitsThreePositionsTwiceThroughTheHelperDots) {
    const auto& a = game::lineAnswer();
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{1, 7, 3, 9, 5, 10, 4, 8, 2, 6, 11, 12, 13}));
    struct Case { int dot; std::vector<std::pair<int, int>> hidesShows; };
    const Case cases[] = {{3, {{1, 13}}}, {6, {{2, 12}, {7, 11}}}, {1, {}}, {11, {}}};
    for (const Case& c : cases) {
        // The swaps are copied into plain pairs so that the lists can be compared, and printed on
        // failure, as a whole.
        std::vector<std::pair<int, int>> got;
        for (const game::DotSwap& s : game::dotSwaps(c.dot)) got.push_back({s.hides, s.shows});
        EXPECT_EQ(got, c.hidesShows) << c.dot;
    }
}

TEST(LineBoardModel, StrokesAreJudgedByTheOrderOfTheDotsReached) {
    const auto& a = game::lineAnswer();
    std::vector<int> answer(a.begin(), a.end());
    // The first 8 of the 13 dots, 1, 7, 3, 9, 5, 10, 4, 8: a correct beginning that must still be
    // refused.
    std::vector<int> lifted(answer.begin(), answer.begin() + 8);
    std::vector<int> wrongStart = answer;
    // Gives 7, 1, 3 and so on: the same dots as the answer, so a check by set or by count would
    // wrongly pass it.
    std::swap(wrongStart[0], wrongStart[1]);
    std::vector<int> earlyP1 = answer;  // d13 on P1 taken before d12
    std::swap(earlyP1[11], earlyP1[12]);
    struct Case { const char* what; std::vector<int> dots; bool seen, right; };
    const Case cases[] = {
        {"the figure", answer, true, true},
        {"the figure before the clue", answer, false, false},
        {"starting on another dot", wrongStart, true, false},
        {"lifted part way", lifted, true, false},
        {"the last two swapped", earlyP1, true, false},
        {"nothing", {}, true, false},
    };
    // The model does not hold the clue flag itself; the caller passes it to right(), and without
    // it even the exact figure is refused.
    for (const Case& c : cases) EXPECT_EQ(strokeOver(oneDotAFrame(c.dots)).right(c.seen), c.right) << c.what;
}

TEST(LineBoardModel, AFrameReachesAtMostOneNewDotInNumberOrder) {
    LineBoardModel stroke;
    // The set is captured by value, so the returned predicate stays valid after this call has
    // ended.
    auto over = [](std::set<int> under) { return [under](int dot) { return under.count(dot) > 0; }; };
    // Dots 1 and 7 are both under the finger; the lower number wins and 7 waits for the next call.
    // Zero means that no new dot was reached.
    EXPECT_EQ(stroke.reachFirst(over({7, 1})), 1);
    EXPECT_EQ(stroke.reachFirst(over({7, 1})), 7) << "the next frame takes the other";
    EXPECT_EQ(stroke.reachFirst(over({7, 1})), 0) << "a reached dot is never taken twice";
    EXPECT_EQ(stroke.order(), (std::vector<int>{1, 7}));
    stroke.clear();
    EXPECT_FALSE(stroke.reached(1));
    EXPECT_TRUE(stroke.order().empty());
}

}  // namespace

// The board in the game, by raw touches.
#include <cmath>

#include "game/puzzles/line_board.h"
#include "game/state/my_var.h"
#include "tests/game/puzzles_boards_fixture.h"

namespace {

using LineBoardInPlay = PuzzleBoardsTest;
using game::MyVar;

/// The figure over the positions P1..P10: the answer's dots 11, 12 and 13 stand on P7, P2 and P1.
const std::vector<int> kFigure = {1, 7, 3, 9, 5, 10, 4, 8, 2, 6, 7, 2, 1};

// Needs at least one position, because draw presses on the first one without checking for an empty
// list.
struct Stroke {
    std::vector<int> positions;  ///< the dots' positions passed, in order
    bool releaseOutside = false; ///< lifted far from the board
};

/// A stroke by raw touches: down on a dot's position, then moves of a few pixels a frame.
class Pen {
public:
    // The press gets a frame of its own, so the first dot can be taken before the finger moves on.
    Pen(PuzzleBoardsTest& t, rt::MovieClip& board, int first) : t_(t), board_(board), at_(centre(first)) {
        t_.press(at_);
        t_.frame();
    }
    void passTo(int position) { glideTo(centre(position)); }
    void glideTo(rt::Point to) {
        // About 6 pixels a step: 100 pixels make 16 steps of 6.25. The minimum of 1 keeps a very
        // short glide from making no move at all.
        int steps = std::max(1, static_cast<int>(std::hypot(to.x - at_.x, to.y - at_.y) / 6));
        for (int k = 1; k <= steps; ++k) {
            t_.move({at_.x + (to.x - at_.x) * k / steps, at_.y + (to.y - at_.y) * k / steps});
            t_.frame();
        }
        // Updated after the loop, because the steps are measured from the fixed starting point.
        at_ = to;
    }
    void lift() { t_.release(at_); }

private:
    // Uses the position dots d1 to d10 and not the helper dots, which are parked elsewhere until
    // they are swapped in. It works for a hidden dot as well: the last pass to 1 aims at d1 after
    // d13 has replaced it.
    rt::Point centre(int p) { return board_.child("d" + std::to_string(p))->stageBounds().centre(); }
    PuzzleBoardsTest& t_;
    rt::MovieClip& board_;
    // Must stay declared after board_: members are initialised in this order, and centre(first)
    // reads board_.
    rt::Point at_;
};

void draw(PuzzleBoardsTest& t, rt::MovieClip& board, const Stroke& s) {
    Pen pen(t, board, s.positions.front());
    for (size_t i = 1; i < s.positions.size(); ++i) pen.passTo(s.positions[i]);
    // The point is near the corner of the 800 by 480 stage; the finger glides there, so the board
    // sees it leave before the release.
    if (s.releaseOutside) pen.glideTo({790, 470});
    pen.lift();
}

// The board must not be null. A clip of another class makes the cast throw, which fails the test
// at once.
game::LineBoard& lines(rt::MovieClip* board) { return dynamic_cast<game::LineBoard&>(*board); }

TEST_F(LineBoardInPlay, TheFigureFromTheClueOpensTheBoxWhichGivesTheScrewAndTheBoard) {
    // The clue: the reception's lines picture, zoomed in.
    game.tap("dor1.dor.m1");
    game.wait(100);
    rt::MovieClip* clue = findClass(*game.clip("dor1.dor.m1"), "Symbol46_181");
    ASSERT_NE(clue, nullptr);
    tapChild(*clue, "w1");
    ASSERT_TRUE(MyVar::Lines_seen);
    rt::MovieClip* board = open(kLineBoard);
    ASSERT_NE(board, nullptr);
    // Taken before the figure is finished, since the box is what opens and is checked afterwards.
    auto* box = dynamic_cast<rt::MovieClip*>(board->parent());
    Pen pen(*this, *board, kFigure.front());
    // The bound i + 1 leaves out the last position, so with the first press 12 of the 13 are
    // passed.
    for (size_t i = 1; i + 1 < kFigure.size(); ++i) pen.passTo(kFigure[i]);
    // Before the last segment: twelve dots reached, d13 standing on P1 since dot 3.
    EXPECT_EQ(lines(board).stroke().order().size(), 12u);
    EXPECT_TRUE(board->child("d13")->visible());
    EXPECT_FALSE(board->child("d1")->visible());
    EXPECT_EQ(board->child("d13")->x(), board->child("d1")->x());
    EXPECT_TRUE(lines(board).drawing()) << "still drawing: the finger is down";
    pen.passTo(1);
    pen.lift();
    EXPECT_TRUE(MyVar::Lines_used);
    EXPECT_FALSE(inputOn()) << "the box opens under the input lock";
    game.settle();
    EXPECT_EQ(box->currentLabel(), "s1");
    // The icon sk gives object 3 and sk1 gives object 4, the same objects the screw board is
    // played with.
    for (auto [icon, object] : {std::pair{"sk", 3}, std::pair{"sk1", 4}}) {
        press(centreOf(*box, icon));
        release(centreOf(*box, icon));
        game.settle();
        EXPECT_TRUE(held(object)) << icon;
    }
    EXPECT_TRUE(MyVar::screw_taken && MyVar::board_taken);
}

TEST_F(LineBoardInPlay, WrongOrUnseenStrokesAreErasedOnReleaseAndTheBoardStartsOver) {
    // Six positions, 1, 7, 3, 9, 5, 10: far enough to pass dot 3, whose swap hides d1, so the
    // release has something to undo.
    std::vector<int> lifted(kFigure.begin(), kFigure.begin() + 6);
    std::vector<int> wrongStart = {7, 1, 3, 9, 5, 10, 4, 8, 2, 6, 7, 2, 1};
    struct Case { const char* what; Stroke stroke; bool seen; };
    const Case cases[] = {
        {"the figure before the clue", {kFigure}, false},
        {"starting on another dot", {wrongStart}, true},
        {"lifted part way", {lifted}, true},
        {"lifted part way, outside the board", {lifted, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, because the flag is static and would carry over from the case
        // before.
        MyVar::Lines_seen = c.seen;
        rt::MovieClip* board = open(kLineBoard);
        ASSERT_NE(board, nullptr);
        draw(*this, *board, c.stroke);
        EXPECT_FALSE(MyVar::Lines_used);
        EXPECT_FALSE(lines(board).drawing());
        EXPECT_EQ(lines(board).keptSegments(), 0);
        EXPECT_TRUE(lines(board).stroke().order().empty());
        // Checks that the swaps are undone: the three position dots are back, the helper dots are
        // hidden, and d13 has returned to its parking place at x 1000.
        EXPECT_TRUE(board->child("d1")->visible() && board->child("d2")->visible() && board->child("d7")->visible());
        EXPECT_FALSE(board->child("d11")->visible() || board->child("d12")->visible() ||
                     board->child("d13")->visible());
        EXPECT_EQ(board->child("d13")->x(), 1000);
        leave();
    }
    // The figure drawn again once the clue is seen is accepted.
    MyVar::Lines_seen = true;
    rt::MovieClip* board = open(kLineBoard);
    ASSERT_NE(board, nullptr);
    draw(*this, *board, {kFigure});
    EXPECT_TRUE(MyVar::Lines_used);
}

TEST_F(LineBoardInPlay, ABoardTakenAwayMidStrokeLeavesNothingListeningAndTheNextBoardDrawsAgain) {
    MyVar::Lines_seen = true;
    rt::MovieClip* board = open(kLineBoard);
    ASSERT_NE(board, nullptr);
    // The pen keeps a reference to the board, so it must not be used once leave() has taken the
    // board away; the touches after that are sent directly.
    Pen pen(*this, *board, 1);
    pen.passTo(7);
    leave();  // the close-up goes with its board while the finger is still down
    move({400, 300});
    frame();
    release({400, 300});
    EXPECT_FALSE(MyVar::Lines_used);
    board = open(kLineBoard);
    ASSERT_NE(board, nullptr);
    draw(*this, *board, {kFigure});
    EXPECT_TRUE(MyVar::Lines_used) << "the new board hears the moves and the release";
}

TEST_F(LineBoardInPlay, TheAdBreaksCoverEndsAStrokeInProgressWithoutJudgingIt) {
    MyVar::Lines_seen = true;
    rt::MovieClip* board = open(kLineBoard);
    ASSERT_NE(board, nullptr);
    Pen pen(*this, *board, kFigure.front());
    for (size_t i = 1; i + 1 < kFigure.size(); ++i) pen.passTo(kFigure[i]);
    // One for each dot passed so far, with the thirteenth still to come. This proves there is a
    // nearly finished figure for the cover to erase.
    ASSERT_EQ(lines(board).keptSegments(), 12);
    game.clip("nMc")->gotoAndStop("adv");
    // The board gets one frame in which to notice the cover before it is checked.
    frame();
    EXPECT_FALSE(lines(board).drawing()) << "the stroke ends when the cover comes";
    EXPECT_EQ(lines(board).keptSegments(), 0);
    EXPECT_EQ(board->child("lines"), nullptr) << "no half figure stays drawn";
    EXPECT_TRUE(board->child("d1")->visible() && board->child("d2")->visible() && board->child("d7")->visible());
    // The finger goes on under the cover and closes the figure: nothing is judged.
    pen.passTo(1);
    // The touches would have completed the right figure with the clue seen, so the flag can stay
    // false only if the stroke really ended with the cover.
    pen.lift();
    EXPECT_FALSE(MyVar::Lines_used);

    game.clip("nMc")->gotoAndStop("ends");
    draw(*this, *board, {kFigure});
    EXPECT_TRUE(MyVar::Lines_used) << "after the break the board draws again";
}

TEST_F(LineBoardInPlay, TheSolvedBoxIsOpenAtOnceInAContinuedGame) {
    // The other flag, board_taken, stays false, so the two icons must differ: sk is gone and sk1
    // still waits in the open box.
    MyVar::Lines_used = MyVar::screw_taken = true;
    GameHarness& again = saveAndContinue();  // what follows comes from the save store alone
    MyVar::TopCount = 1;
    // Leaves and enters the view after TopCount is set, so the box is shown in its close-up; no
    // wait follows, since it must stand open at once.
    again.ads().gotoAndStop("main");
    again.ads().gotoAndStop("f1");
    rt::MovieClip* box = findClass(*again.clip(kLineBoard.hotspot), kLineBoard.holder);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentLabel(), "s1");
    EXPECT_FALSE(box->child("sk")->visible());
    EXPECT_TRUE(box->child("sk1")->visible());
}

}  // namespace
