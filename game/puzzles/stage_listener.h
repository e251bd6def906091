// Listeners on the stage (a release or a move anywhere) that a puzzle board
// owns and that go away with it: the boards' drags follow the finger off their
// pieces.
//
//   release_.listen(*this, rt::EventType::TouchUp, [this](const rt::Event&) { onRelease(); });
//   release_.stop();                                   // or let the board's destruction do it
#pragma once

#include <memory>
#include <string>

#include "runtime/display_object.h"

namespace game {

/// A listener on the stage owned by a clip: it is removed when stopped, when listen() is
/// called again, and at the latest when the owner (and so this member) goes away.
class StageListener {
public:
    StageListener() = default;
    StageListener(const StageListener&) = delete;
    StageListener& operator=(const StageListener&) = delete;
    ~StageListener() { stop(); }

    /// Listens on the stage that `anyOnStage` is on; does nothing when it is off stage.
    void listen(rt::DisplayObject& anyOnStage, rt::EventType type, rt::Listener fn);
    void stop();
    bool active() const { return !key_.empty(); }

private:
    std::weak_ptr<rt::DisplayObject> stage_;
    rt::EventType type_ = rt::EventType::TouchUp;
    std::string key_;
};

}  // namespace game
