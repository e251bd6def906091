// Turns SDL events into the runtime's input events. Mouse and the first
// finger down both become one touch point in stage pixels (the stage fills the
// window, so x scales by stage width / window width, y likewise); keys
// get the game's names; typed text is split into characters; losing focus,
// minimising and the phone's background notices give one deactivation per
// loss and one activation when all are back.
//
//   rt::SdlInput input(runtime.stage().size(), windowWidth, windowHeight);
//   SDL_Event e;
//   while (SDL_PollEvent(&e)) input.translate(e, runtime.input());
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/input_queue.h"
#include "runtime/stage_size.h"

namespace rt {

/// The game's name for a key: "back" (Escape, AC Back), "menu", "enter", "space", "backspace",
/// lower-case letters and digits, otherwise SDL's name in lower case; empty for an unknown key.
std::string keyName(SDL_Keycode key);
/// The characters of UTF-8 `text`, one string each.
std::vector<std::string> utf8Characters(const char* text);

class SdlInput {
public:
    SdlInput(const StageSize& stage, int windowWidth, int windowHeight)
        : stage_(stage), width_(windowWidth), height_(windowHeight) {}
    /// Pushes what `e` means to the game onto `queue`; most events mean nothing.
    void translate(const SDL_Event& e, InputQueue& queue);
    /// Whether the application counts as in front (focused, not minimised, not in the background).
    bool active() const { return active_; }

private:
    void translateWindow(const SDL_WindowEvent& e, InputQueue& queue);
    void translateKey(const SDL_KeyboardEvent& e, InputQueue& queue);
    void translateFinger(const SDL_TouchFingerEvent& e, InputQueue& queue);
    void updateActive(InputQueue& queue);
    Point fromWindow(int x, int y) const;

    StageSize stage_;
    int width_;
    int height_;
    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
    bool active_ = true;
    std::optional<SDL_FingerID> finger_;  // the finger that is the touch point
};

}  // namespace rt
