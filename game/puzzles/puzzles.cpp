#include "game/puzzles/puzzles.h"

#include <memory>
#include <string>
#include <vector>

#include "game/puzzles/digit_wheel_locks.h"
#include "game/puzzles/line_board.h"
#include "game/puzzles/pipe_board.h"
#include "game/puzzles/tile_board.h"
#include "runtime/clip_registry.h"

namespace game {

namespace {

/// `prefix` followed by 1..count.
std::vector<std::string> numbered(const std::string& prefix, int count, std::vector<std::string> before = {}) {
    for (int k = 1; k <= count; ++k) before.push_back(prefix + std::to_string(k));
    return before;
}

std::vector<std::string> withAll(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void registerWheelLocks(rt::ClipRegistry& registry) {
    for (const WheelLockRule& rule : wheelLockRules()) {
        std::vector<std::string> children = numbered("d", rule.wheelCount(), {"w2"});
        for (const LockIcon& icon : rule.icons) children.push_back(icon.name);
        registry.addFactory(rule.clipClass, [&rule] { return std::make_shared<WheelLock>(rule); },
                            {.children = children, .labels = {"s1"}, .minFrames = rule.openedFrame});
    }
    registry.add<LiftKeypad>("Symbol34_410", {.children = {"nn", "d1", "d2"}, .minFrames = 2});
}

}  // namespace

void registerPuzzlesI(rt::ClipRegistry& registry) {
    registerWheelLocks(registry);
    registry.add<PipeBoardClip>(
        "Symbol128_656", {.children = numbered("d", PipeBoard::kPieces, {"w2", "w1", "b1", "b2"}),
                          .labels = {"s1"}, .minFrames = 19});
    registry.add<TileBoardClip>(
        "Symbol71copy2_471",
        {.children = withAll(numbered("m", TileBoard::kCells, {"w2", "sk"}), numbered("c", TileBoard::kCells)),
         .labels = {"s2"}, .minFrames = 15});
    registry.add<LineBoardClip>("dfdss_391", {.children = numbered("d", kLineDots, {"dragclip"})});
}

}  // namespace game
