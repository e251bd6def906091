// The line-connect board's rules without any drawing: thirteen dots (ten
// positions, three of them visited a second time through the helper dots
// d11..d13), the order in which one stroke reaches them, the helper dots that
// take the place of reached ones, and the test of the finished stroke.
//
//   LineBoardModel stroke;
//   int k = stroke.reachFirst([&](int dot) { return penTouches(dot); });   // at most one dot a frame
//   for (const DotSwap& s : dotSwaps(k)) { hide(s.hides); showAt(s.shows, s.hides); }
//   if (stroke.right(MyVar::Lines_seen)) ...                                  // on release
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace game {

/// Dots d1..d13.
inline constexpr int kLineDots = 13;
/// Dots d1..d10 stand on the board from the start; d11..d13 wait off it.
inline constexpr int kBoardDots = 10;

/// The dots in the order the figure reaches them.
const std::array<int, kLineDots>& lineAnswer();

/// When `reached` is reached, dot `hides` is hidden and dot `shows` takes its place.
struct DotSwap {
    int reached;
    int hides;
    int shows;
};
/// The swaps that reaching `dot` causes (none for most dots).
std::vector<DotSwap> dotSwaps(int dot);

class LineBoardModel {
public:
    /// Reaches the first dot 1..13, in number order, not yet reached for which `touches` holds; returns it or 0.
    int reachFirst(const std::function<bool(int)>& touches);
    bool reached(int dot) const { return reached_[static_cast<std::size_t>(dot - 1)]; }
    /// Dots in the order they were reached.
    const std::vector<int>& order() const { return order_; }
    /// The clue was seen and the dots were reached exactly in the answer's order.
    bool right(bool linesSeen) const;
    void clear();

private:
    std::array<bool, kLineDots> reached_{};
    std::vector<int> order_;
};

}  // namespace game
