// The line-connect board: its rules on the model.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/line_board_model.h"

using game::LineStroke;

namespace {

/// A stroke that touches the dots in `touched`, one group per frame.
LineStroke strokeOver(const std::vector<std::set<int>>& frames) {
    LineStroke stroke;
    for (const auto& under : frames) stroke.reachFirst([&under](int dot) { return under.count(dot) > 0; });
    return stroke;
}

std::vector<std::set<int>> oneDotAFrame(const std::vector<int>& dots) {
    std::vector<std::set<int>> frames;
    for (int d : dots) frames.push_back({d});
    return frames;
}

TEST(LineBoardModel, TheAnswerVisitsThreePositionsTwiceThroughTheHelperDots) {
    const auto& a = game::lineAnswer();
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{1, 7, 3, 9, 5, 10, 4, 8, 2, 6, 11, 12, 13}));
    struct Case { int dot; std::vector<std::pair<int, int>> hidesShows; };
    const Case cases[] = {{3, {{1, 13}}}, {6, {{2, 12}, {7, 11}}}, {1, {}}, {11, {}}};
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const game::DotSwap& s : game::dotSwaps(c.dot)) got.push_back({s.hides, s.shows});
        EXPECT_EQ(got, c.hidesShows) << c.dot;
    }
}

TEST(LineBoardModel, StrokesAreJudgedByTheOrderOfTheDotsReached) {
    const auto& a = game::lineAnswer();
    std::vector<int> answer(a.begin(), a.end());
    std::vector<int> lifted(answer.begin(), answer.begin() + 8);
    std::vector<int> wrongStart = answer;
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
    for (const Case& c : cases) EXPECT_EQ(strokeOver(oneDotAFrame(c.dots)).right(c.seen), c.right) << c.what;
}

TEST(LineBoardModel, AFrameReachesAtMostOneNewDotInNumberOrder) {
    LineStroke stroke;
    auto over = [](std::set<int> under) { return [under](int dot) { return under.count(dot) > 0; }; };
    EXPECT_EQ(stroke.reachFirst(over({7, 1})), 1);
    EXPECT_EQ(stroke.reachFirst(over({7, 1})), 7) << "the next frame takes the other";
    EXPECT_EQ(stroke.reachFirst(over({7, 1})), 0) << "a reached dot is never taken twice";
    EXPECT_EQ(stroke.order(), (std::vector<int>{1, 7}));
    stroke.clear();
    EXPECT_FALSE(stroke.reached(1));
    EXPECT_TRUE(stroke.order().empty());
}

}  // namespace
