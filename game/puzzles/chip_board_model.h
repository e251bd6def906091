// The chip board's rules without any drawing. The clip moves the drag copy
// and asks the pixel overlap test; the model decides what may be dragged and
// which socket a chip fills.
//
//   ChipBoardModel chips;
//   chips.touchDown(2);                      // chip 3
//   int socket = chips.release([&](int s) { return overlapsSocket(s); });   // 3 or 4, or 0
#pragma once

#include <array>
#include <functional>

namespace game {

/// Six chips into six sockets, two sockets per chip pair, in any order.
class ChipBoardModel {
public:
    static constexpr int kChips = 6;

    /// A touch-down on a chip: a drag starts when none is active and the chip is not placed.
    bool touchDown(int chip);
    /// The release of a drag: the first free socket (1..6) of the chip's pair that the drag copy
    /// overlaps is filled and returned; 0 when none.
    int release(const std::function<bool(int socket)>& overlapsSocket);
    bool complete() const { return fcount_ == kChips; }

    bool placed(int chip) const { return placed_[chip]; }
    bool filled(int socket) const { return filled_[socket - 1]; }
    bool dragging() const { return down_; }
    int dragged() const { return dragged_; }

private:
    std::array<bool, kChips> placed_{};
    std::array<bool, kChips> filled_{};
    bool down_ = false;
    int dragged_ = -1;
    int fcount_ = 0;
};

/// Whether chip `chip` (0..5) belongs in socket `socket` (1..6): chips 1 and 2 in sockets 1 and 2, and so on.
bool chipFitsSocket(int chip, int socket);

}  // namespace game
