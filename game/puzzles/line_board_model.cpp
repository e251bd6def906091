#include "game/puzzles/line_board_model.h"

#include <algorithm>

namespace game {

const std::array<int, kLineDots>& lineAnswer() {
    // Over the positions: P1 P7 P3 P9 P5 P10 P4 P8 P2 P6, then P7 P2 P1 again through d11, d12, d13.
    static const std::array<int, kLineDots> answer = {1, 7, 3, 9, 5, 10, 4, 8, 2, 6, 11, 12, 13};
    return answer;
}

std::vector<DotSwap> dotSwaps(int dot) {
    static const std::array<DotSwap, 3> swaps = {{{3, 1, 13}, {6, 2, 12}, {6, 7, 11}}};
    std::vector<DotSwap> out;
    for (const DotSwap& s : swaps)
        if (s.reached == dot) out.push_back(s);
    return out;
}

int LineBoardModel::reachFirst(const std::function<bool(int)>& touches) {
    for (int dot = 1; dot <= kLineDots; ++dot) {
        if (reached(dot) || !touches(dot)) continue;
        reached_[static_cast<std::size_t>(dot - 1)] = true;
        order_.push_back(dot);
        return dot;
    }
    return 0;
}

bool LineBoardModel::right(bool linesSeen) const {
    const auto& answer = lineAnswer();
    return linesSeen && std::equal(order_.begin(), order_.end(), answer.begin(), answer.end());
}

void LineBoardModel::clear() {
    reached_.fill(false);
    order_.clear();
}

}  // namespace game
