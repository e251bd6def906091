#include "game/puzzles/stage_listener.h"

#include <cstdint>

#include "runtime/stage.h"

namespace game {

void StageListener::listen(rt::DisplayObject& anyOnStage, rt::EventType type, rt::Listener fn) {
    stop();
    rt::Stage* stage = anyOnStage.stage();
    if (!stage) return;
    // One key per listener object, so that two boards never remove each other's listeners.
    key_ = "puzzle" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    type_ = type;
    stage_ = stage->weak();
    stage->on(type, key_, std::move(fn));
}

void StageListener::stop() {
    if (auto stage = stage_.lock(); stage && !key_.empty()) stage->off(type_, key_);
    key_.clear();
    stage_.reset();
}

}  // namespace game
