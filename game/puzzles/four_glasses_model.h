// The four glasses' rules without any drawing: which glass a selected drink
// fills, in the order first juice, second juice, coffee, tea.
//
//   FourGlassesModel glasses({MyVar::juice_hitted1, MyVar::juice_hitted2, MyVar::coffee_hitted, MyVar::tea_hitted});
//   int glass = glasses.pour([&](int n) { return host.isSelected(n); });   // 0..3, or -1
#pragma once

#include <array>
#include <functional>

#include "game/state/objects.h"

namespace game {

class FourGlassesModel {
public:
    /// The drink each glass b1..b4 takes: first juice, second juice, coffee, tea.
    static constexpr std::array<int, 4> kDrinks{object::FirstJuice, object::SecondJuice, object::Coffee,
                                                object::Tea};

    explicit FourGlassesModel(std::array<bool, 4> poured) : poured_(poured) {}
    /// Pours the first drink, in the glasses' order, that is selected: its glass (0..3), or -1 for none.
    int pour(const std::function<bool(int object)>& isSelected);
    bool poured(int glass) const { return poured_[glass]; }
    bool allPoured() const;

private:
    std::array<bool, 4> poured_;
};

}  // namespace game
