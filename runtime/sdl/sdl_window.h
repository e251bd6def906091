// The desktop window. SDL opens it (titled "Office Escape", resizable, at the
// stage's 800 x 480) and delivers its events; rt::Renderer draws the stage at
// the window's size, filling it exactly without keeping the aspect ratio, and
// the frame is copied into the window surface (SDL's own renderer is not
// used). run() holds 30 frames per second with the runtime's clock following
// the wall clock, and polls the network once a second.
//
//   std::unique_ptr<rt::SdlWindow> window = rt::SdlWindow::open();   // before the game starts
//   if (!window) return 1;                                           // no display: said on stderr
//   rt::Renderer renderer(art, window->width(), window->height());
//   runtime.start("Ads");
//   window->run(runtime, renderer);                                  // until the game quits
#pragma once

#include <SDL.h>

#include <memory>

namespace rt {

class InputQueue;
class Renderer;
class Runtime;
class SdlInput;
class Stage;

class SdlWindow {
    struct Opened {
        explicit Opened() = default;
    };

public:
    /// Starts SDL video and opens the window; null with the reason on stderr when there is no display.
    static std::unique_ptr<SdlWindow> open();
    SdlWindow(Opened, SDL_Window* window);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// The drawable size in pixels.
    int width() const;
    int height() const;
    /// Runs the game until it asks to quit, checked after each batch of input is processed.
    void run(Runtime& runtime, Renderer& renderer);

private:
    struct SdlDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
        void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    };
    /// Translates every pending event; true when the window needs its picture shown again.
    bool takeEvents(SdlInput& input, InputQueue& queue);
    void showHandCursor(bool hand);
    void acceptText(bool on);
    void present(Renderer& renderer, const Stage& stage, bool exposed);
    void reportDrawError(const char* what);

    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    std::unique_ptr<SDL_Cursor, SdlDeleter> arrow_;
    std::unique_ptr<SDL_Cursor, SdlDeleter> hand_;
    bool handShown_ = false;
    bool textOn_ = false;
    bool drawErrorReported_ = false;
};

}  // namespace rt
