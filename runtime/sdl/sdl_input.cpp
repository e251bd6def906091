/*
 * Sorts each SDL event by type in translate(), which pushes mouse, text and quit input itself and
 * passes keys, fingers and window changes to a helper. An event may push nothing, one input event
 * or several, in the order SDL delivered them. Between calls the object remembers the window size
 * used to scale mouse positions, the finger being followed, and three flags from which
 * updateActive() works out whether the game is in front. Those flags must be set before
 * updateActive() runs.
 */
#include "runtime/sdl/sdl_input.h"

#include <cctype>


namespace rt {

namespace {

InputEvent event(InputKind kind, Point point = {}, std::string text = {}) { return {kind, point, std::move(text)}; }

}  // namespace

std::string keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_MENU:
        case SDLK_APPLICATION: return "menu";
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_SPACE: return "space";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_UNKNOWN: return {};
        default: break;
    }
    // SDL's codes for these keys are their ASCII values, so SDLK_a becomes "a" by a plain cast.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return std::string(1, char(key));
    std::string name = SDL_GetKeyName(key);
    // The cast keeps bytes above 127, as in a non-Latin key's UTF-8 name, from reaching tolower()
    // as negative values, which is undefined.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::vector<std::string> utf8Characters(const char* text) {
    std::vector<std::string> result;
    for (const char* p = text; *p; ++p) {
        // Continuation bytes have 10 as their top bits. For "é" (C3 A9), C3 starts a new string
        // and A9 joins it; a continuation byte with nothing before it gets a string of its own.
        bool continuation = (static_cast<unsigned char>(*p) & 0xC0) == 0x80;
        if (continuation && !result.empty()) {
            result.back() += *p;
        } else {
            result.emplace_back(1, *p);
        }
    }
    return result;
}

void SdlInput::translate(const SDL_Event& e, InputQueue& queue) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; the finger events already count them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            queue.push(event(e.type == SDL_MOUSEBUTTONDOWN ? InputKind::Press : InputKind::Release,
                             fromWindow(e.button.x, e.button.y)));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            queue.push(event(InputKind::Move, fromWindow(e.motion.x, e.motion.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: translateFinger(e.tfinger, queue); return;
        case SDL_KEYDOWN: translateKey(e.key, queue); return;
        case SDL_TEXTINPUT:
            for (std::string& c : utf8Characters(e.text.text)) queue.push(event(InputKind::Text, {}, std::move(c)));
            return;
        case SDL_WINDOWEVENT: translateWindow(e.window, queue); return;
        case SDL_APP_WILLENTERBACKGROUND:
            background_ = true;
            updateActive(queue);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            updateActive(queue);
            return;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: queue.push(event(InputKind::Quit)); return;
        default: return;
    }
}

void SdlInput::translateWindow(const SDL_WindowEvent& e, InputQueue& queue) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            width_ = e.data1;
            height_ = e.data2;
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        default: return;
    }
    updateActive(queue);
}

void SdlInput::translateKey(const SDL_KeyboardEvent& e, InputQueue& queue) {
    // The first press of backspace pushes Backspace and then Key "backspace"; its repeats push
    // Backspace alone, so this push must stay ahead of the repeat check.
    SDL_Keycode key = e.keysym.sym;
    // Held keys repeat only for deleting text.
    if (key == SDLK_BACKSPACE) queue.push(event(InputKind::Backspace));
    if (e.repeat) return;
    std::string name = keyName(key);
    if (!name.empty()) queue.push(event(InputKind::Key, {}, std::move(name)));
}

void SdlInput::translateFinger(const SDL_TouchFingerEvent& e, InputQueue& queue) {
    // A mouse may be reported as a finger too; the mouse events already count it.
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window, so its size is not needed: 0.5 on a
    // stage 800 wide is 400.
    Point p{e.x * stage_.width, e.y * stage_.height};
    if (e.type == SDL_FINGERDOWN) {
        if (finger_) return;
        finger_ = e.fingerId;
        queue.push(event(InputKind::Press, p));
        return;
    }
    // An empty finger_ equals no id. A second finger still down after the first lifts therefore
    // stays ignored until it is lifted and put down again.
    if (finger_ != e.fingerId) return;
    if (e.type == SDL_FINGERMOTION) {
        queue.push(event(InputKind::Move, p));
        return;
    }
    finger_.reset();
    queue.push(event(InputKind::Release, p));
}

void SdlInput::updateActive(InputQueue& queue) {
    bool active = focused_ && !minimised_ && !background_;
    // Losing focus and then being minimised pushes one Deactivate; Activate waits until both are
    // undone.
    if (active == active_) return;
    active_ = active;
    queue.push(event(active ? InputKind::Activate : InputKind::Deactivate));
}

Point SdlInput::fromWindow(int x, int y) const {
    // A window without area would mean dividing by zero.
    if (width_ <= 0 || height_ <= 0) return {};
    // Converting to double first keeps fractions: x = 101 in a window 400 wide on a stage 200 wide
    // gives 50.5.
    return {double(x) * stage_.width / width_, double(y) * stage_.height / height_};
}

}  // namespace rt
