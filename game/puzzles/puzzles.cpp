#include "game/puzzles/puzzles.h"

#include <memory>
#include <string>
#include <vector>

#include "game/puzzles/wheel_lock.h"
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

void registerWheelLocks(rt::ClipRegistry& registry) {
    for (const WheelLockRule& rule : wheelLockRules())
        registry.addFactory(rule.clipClass, [&rule] { return std::make_shared<WheelLock>(rule); },
                            expectations(wheelLockRow(rule)));
    registry.add<LiftKeypad>("Symbol34_410", {.children = {"nn", "d1", "d2"}, .minFrames = 2});
}

}  // namespace

void registerPuzzlesI(rt::ClipRegistry& registry) {
    registerWheelLocks(registry);
    registry.add<PipeBoard>(PipeBoard::row().className, expectations(PipeBoard::row()));
    registry.add<TileBoard>(TileBoard::row().className, expectations(TileBoard::row()));
    registry.add<LineBoard>("dfdss_391", {.children = numbered("d", kLineDots, {"dragclip"})});
}

}  // namespace game
