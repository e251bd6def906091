/*
 * Finds the glass for a selected drink and tests whether all are full, on its own copy of the
 * flags, which the caller must update itself.
 */
#include "game/puzzles/four_glasses_model.h"

#include <algorithm>

namespace game {

int FourGlassesModel::pour(const std::function<bool(int object)>& isSelected) {
    for (int glass = 0; glass < 4; ++glass) {
        if (!isSelected(kDrinks[glass])) continue;
        poured_[glass] = true;
        return glass;
    }
    return -1;
}

bool FourGlassesModel::allPoured() const {
    return std::all_of(poured_.begin(), poured_.end(), [](bool p) { return p; });
}

}  // namespace game
