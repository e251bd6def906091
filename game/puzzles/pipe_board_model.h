// The pipe rotation board's rules without any drawing: twenty pieces with
// their start angles, quarter turns clockwise, which pieces glow, and the
// solution test over the pieces that carry the water path.
//
//   PipeBoardModel board;                  // every piece at its start angle
//   int to = board.turn(5);           // the angle piece 5 turns to
//   piece.setFilters(board.glows(5) ? glow : none);
//   if (board.solved()) ...
#pragma once

#include <array>
#include <cstddef>

namespace game {

class PipeBoardModel {
public:
    static constexpr int kPieces = 20;

    PipeBoardModel() : angles_(startAngles()) {}

    /// Start angle of every piece (index 0 is piece 1), clockwise degrees in (-180, 180].
    static const std::array<int, kPieces>& startAngles();
    /// The angle a quarter turn clockwise leads to: 90 → 180 → -90 → 0 → 90.
    static int quarterTurn(int angle);

    /// Angle of piece 1..20.
    int angle(int piece) const { return angles_[static_cast<std::size_t>(piece - 1)]; }
    /// Turns piece 1..20 a quarter clockwise; returns its new angle.
    int turn(int piece);
    /// Pieces 1..13 glow at 0, piece 11 also at 180; pieces 14..20 never glow.
    bool glows(int piece) const;
    /// Every piece of the path stands right: 1..13 except 4 at 0, piece 11 at 0 or 180.
    bool solved() const;

private:
    std::array<int, kPieces> angles_;
};

}  // namespace game
