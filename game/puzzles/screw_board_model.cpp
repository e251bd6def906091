/*
 * Works on a copy of the flags. The latest step is tested first, so allScrews and board together
 * give "s3".
 */
#include "game/puzzles/screw_board_model.h"

#include <algorithm>

namespace game {

const char* screwBoardRestLabel(const ScrewBoardFlags& flags) {
    if (flags.pendrive) return "s4";
    if (flags.board) return "s3";
    if (flags.allScrews) return "s1";
    return nullptr;
}

bool allScrewsOut(const ScrewBoardFlags& flags) {
    return std::all_of(flags.screws.begin(), flags.screws.end(), [](bool out) { return out; });
}

}  // namespace game
