/*
 * Records which chips are placed and which sockets are filled, and allows one drag at a time
 * between touchDown() and release().
 */
#include "game/puzzles/chip_board_model.h"

namespace game {

// Integer division forms the pairs: chip 2 gives 1, and sockets 3 and 4 give 2 / 2 = 1 and 3 / 2 =
// 1.
bool chipFitsSocket(int chip, int socket) { return chip / 2 == (socket - 1) / 2; }

bool ChipBoardModel::touchDown(int chip) {
    if (down_ || placed_[chip]) return false;
    down_ = true;
    dragged_ = chip;
    return true;
}

int ChipBoardModel::release(const std::function<bool(int socket)>& overlapsSocket) {
    if (!down_) return 0;
    int chip = dragged_;
    down_ = false;
    dragged_ = -1;
    for (int socket = 1; socket <= kChips; ++socket) {
        if (!chipFitsSocket(chip, socket) || filled_[socket - 1] || !overlapsSocket(socket)) continue;
        filled_[socket - 1] = true;
        placed_[chip] = true;
        ++fcount_;
        return socket;
    }
    return 0;
}

}  // namespace game
