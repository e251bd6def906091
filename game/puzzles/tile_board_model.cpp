/*
 * Keeps the board as one kind per cell plus two selected cells. click fills first_, then second_;
 * finishSwap exchanges their kinds and clears both, after which borderRight can judge the result.
 * While second_ is set, further clicks are refused, so each started swap needs a finishSwap before
 * play can go on. Cells count from 1 and the arrays from 0, which leaves 0 free to mean no
 * selection.
 */
#include "game/puzzles/tile_board_model.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Holds exactly seven 4s, one for each row's last cell. Swaps only move kinds about, so with fewer
// the border could never be filled.
constexpr std::array<int, TileBoardModel::kCells> kStartKinds = {
    3, 2, 1, 3,                 // row 1
    4, 1, 4, 1, 2,              // row 2
    1, 3, 2, 1, 4, 2,           // row 3
    1, 4, 1, 4, 1, 3, 3,        // row 4
    3, 1, 1, 4, 2, 3,           // row 5
    2, 1, 3, 1, 2,              // row 6
    1, 4, 1, 1,                 // row 7
};

// Each link stands in both cells' lists, because areNeighbours searches only the list of its first
// argument.
const std::array<std::vector<int>, TileBoardModel::kCells> kNeighbours = {{
    {2, 5, 6},          {1, 3, 6, 7},       {2, 4, 7, 8},       {3, 8, 9},
    {1, 6, 10, 11},     {1, 2, 5, 7, 11, 12},   {2, 3, 6, 8, 12, 13},   {3, 4, 7, 9, 13, 14},
    {4, 8, 14, 15},     {5, 11, 16, 17},    {5, 6, 10, 12, 17, 18}, {6, 7, 11, 13, 18, 19},
    {7, 8, 12, 14, 19, 20}, {8, 9, 13, 15, 20, 21}, {9, 14, 21, 22}, {10, 17, 23},
    {10, 11, 16, 18, 23, 24}, {11, 12, 17, 19, 24, 25}, {12, 13, 18, 20, 25, 26}, {13, 14, 19, 21, 26, 27},
    {14, 15, 20, 22, 27, 28}, {15, 21, 28},   {16, 17, 24, 29},   {17, 18, 23, 25, 29, 30},
    {18, 19, 24, 26, 30, 31}, {19, 20, 25, 27, 31, 32}, {20, 21, 26, 28, 32, 33}, {21, 22, 27, 33},
    {23, 24, 30, 34},   {24, 25, 29, 31, 34, 35}, {25, 26, 30, 32, 35, 36}, {26, 27, 31, 33, 36, 37},
    {27, 28, 32, 37},   {29, 30, 35},       {30, 31, 34, 36},   {31, 32, 35, 37},
    {32, 33, 36},
}};

}  // namespace

TileBoardModel::TileBoardModel() : kinds_(kStartKinds) {}

const std::array<int, 7>& TileBoardModel::rowLengths() {
    static const std::array<int, 7> lengths = {4, 5, 6, 7, 6, 5, 4};
    return lengths;
}

const std::vector<int>& TileBoardModel::neighbours(int cell) { return kNeighbours[static_cast<std::size_t>(cell - 1)]; }

bool TileBoardModel::areNeighbours(int a, int b) {
    const std::vector<int>& n = neighbours(a);
    return std::find(n.begin(), n.end(), b) != n.end();
}

std::vector<int> TileBoardModel::rightBorder() {
    std::vector<int> cells;
    int last = 0;
    // The running sum gives 4, then 4 + 5 = 9, then 15, and so on to 37.
    for (int length : rowLengths()) cells.push_back(last += length);
    return cells;
}

TileBoardModel::Click TileBoardModel::click(int cell) {
    if (second_) return Click::Ignored;
    if (!first_) {
        first_ = cell;
        return Click::Selected;
    }
    // Tapping the selected cell again also ends here, since no cell lists itself; the selection
    // stays.
    if (!areNeighbours(first_, cell)) return Click::Ignored;
    second_ = cell;
    return Click::SwapStarted;
}

void TileBoardModel::finishSwap() {
    // On the fresh board, swapping 14 and 21 leaves kind 3 on cell 14 and kind 4 on cell 21.
    if (first_ && second_) std::swap(kinds_[static_cast<std::size_t>(first_ - 1)], kinds_[static_cast<std::size_t>(second_ - 1)]);
    first_ = second_ = 0;
}

bool TileBoardModel::borderRight() const {
    for (int cell : rightBorder())
        if (kind(cell) != kBorderKind) return false;
    return true;
}

}  // namespace game
