// The hexagonal tile swap board's rules without any drawing: 37 cells in rows
// of 4, 5, 6, 7, 6, 5 and 4, the start kinds, the side-neighbour table, the
// selection of a tile and then a neighbour, the swap of their kinds, and the
// test that all kind-4 tiles stand on the right-hand border.
//
//   TileBoardModel board;
//   board.click(14);                       // Selected
//   if (board.click(21) == TileBoardModel::Click::SwapStarted) slide(board.first(), board.second());
//   board.finishSwap();                    // kinds exchanged, nothing selected
//   if (board.solved(MyVar::diamond_seen, MyVar::blue_seen)) ...
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace game {

class TileBoardModel {
public:
    static constexpr int kCells = 37;
    /// The kind that must fill the right-hand border.
    static constexpr int kBorderKind = 4;

    TileBoardModel();

    /// Cells per row, top to bottom.
    static const std::array<int, 7>& rowLengths();
    /// The side neighbours of cell 1..37, ascending.
    static const std::vector<int>& neighbours(int cell);
    static bool areNeighbours(int a, int b);
    /// The last cell of every row: 4, 9, 15, 22, 28, 33, 37.
    static std::vector<int> rightBorder();

    /// Kind 1..4 of the tile on cell 1..37.
    int kind(int cell) const { return kinds_[static_cast<std::size_t>(cell - 1)]; }

    enum class Click {
        Selected,     ///< the cell became the first selection
        SwapStarted,  ///< the cell, a neighbour of the first, became the second: the tiles slide
        Ignored,      ///< not a neighbour, or a swap is already running
    };
    Click click(int cell);
    /// The first and second selected cells; 0 for none.
    int first() const { return first_; }
    int second() const { return second_; }
    /// Ends a swap: the two tiles exchange kinds and nothing stays selected.
    void finishSwap();

    /// Every cell of the right-hand border shows the border kind.
    bool borderRight() const;
    /// The border is right and both clues were seen.
    bool solved(bool diamondSeen, bool blueSeen) const { return diamondSeen && blueSeen && borderRight(); }

private:
    std::array<int, kCells> kinds_;
    int first_ = 0;
    int second_ = 0;
};

}  // namespace game
