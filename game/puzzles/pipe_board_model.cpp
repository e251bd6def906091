#include "game/puzzles/pipe_board_model.h"

namespace game {

namespace {

/// Piece 11 is straight: upside down it carries the water as well.
constexpr int kStraightPiece = 11;
/// Pieces from here on stand off the path; they are never judged and never glow.
constexpr int kFirstOffPath = 14;
/// Glows when right, but stands off the path.
constexpr int kSparePiece = 4;

bool standsRight(int piece, int angle) { return angle == 0 || (piece == kStraightPiece && angle == 180); }

}  // namespace

const std::array<int, PipeBoardModel::kPieces>& PipeBoardModel::startAngles() {
    static const std::array<int, kPieces> angles = {90, 180, -90, 90, 90, 180, -90, 90, 90, 180,
                                                    -90, 90, 90, 180, -90, 0, 90, 180, -90, 0};
    return angles;
}

int PipeBoardModel::quarterTurn(int angle) {
    int turned = angle + 90;
    return turned > 180 ? turned - 360 : turned;
}

int PipeBoardModel::turn(int piece) {
    int& a = angles_[static_cast<std::size_t>(piece - 1)];
    a = quarterTurn(a);
    return a;
}

bool PipeBoardModel::glows(int piece) const { return piece < kFirstOffPath && standsRight(piece, angle(piece)); }

bool PipeBoardModel::solved() const {
    for (int piece = 1; piece < kFirstOffPath; ++piece)
        if (piece != kSparePiece && !standsRight(piece, angle(piece))) return false;
    return true;
}

}  // namespace game
