// The screw board's rules without any drawing: which rest frame the flags
// select, and when the four screws are all out.
//
//   if (const char* label = screwBoardRestLabel(flags)) board.gotoAndStop(label);
#pragma once

#include <array>

namespace game {

struct ScrewBoardFlags {
    std::array<bool, 4> screws{};  ///< screw_hitted1..4
    bool allScrews = false;        ///< all_screw_hitted
    bool board = false;            ///< board_hitted
    bool pendrive = false;         ///< pendrive_hitted
};

/// The label of the most advanced rest frame the flags reach ("s4", "s3", "s1"), or null for the closed board.
const char* screwBoardRestLabel(const ScrewBoardFlags& flags);

/// Every one of the four screws has been taken out, in whatever order.
bool allScrewsOut(const ScrewBoardFlags& flags);

}  // namespace game
