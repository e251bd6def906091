// The one way input reaches the game: front ends (the window, the headless
// driver, tests) push events here and the stage takes them in order.
//
//   queue.push({.kind = rt::InputKind::Press, .point = {120, 40}});
//   queue.push({.kind = rt::InputKind::Release, .point = {120, 40}});
#pragma once

#include <deque>
#include <string>

#include "runtime/geometry.h"

namespace rt {

enum class InputKind {
    Press, Move, Release,  ///< one touch point, in stage pixels
    Key,                   ///< `text` names the key
    Text,                  ///< `text` is one typed character
    Backspace,
    Activate, Deactivate,  ///< application lifecycle
    NetworkChange,
    Quit,
};

struct InputEvent {
    InputKind kind = InputKind::Press;
    Point point;
    std::string text;
};

class InputQueue {
public:
    void push(InputEvent e) { events_.push_back(std::move(e)); }
    bool empty() const { return events_.empty(); }
    InputEvent pop() {
        InputEvent e = std::move(events_.front());
        events_.pop_front();
        return e;
    }

private:
    std::deque<InputEvent> events_;
};

}  // namespace rt
