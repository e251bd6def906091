// The desktop window. SDL opens it (resizable, high-DPI, with the given title
// and icon, at the stage's size or where it last stood) and delivers its
// events; rt::Renderer draws the stage at the window's size in pixels (twice
// its size on a desktop scaled by 2), filling it exactly without keeping the
// aspect ratio. On X11 and on SDL's dummy driver it draws into the window
// surface (or copies into it when its pixel layout differs); elsewhere
// (Wayland) the rectangles it drew are copied into a texture that SDL's
// renderer shows. F11 and
// Alt+Enter switch full screen on and off; the game never sees those keys.
// run() holds the stage's frame rate with the runtime's clock following the wall
// clock, and polls the network about once a second. When nothing moves and every
// picture is prepared, it rests until input, the clock's next timer or the
// network's poll, and the game clock then catches up over the frames it slept.
//
//   auto window = rt::SdlWindow::open({.title = "Office Escape", .appId = "org.example.Game",
//                                      .icon = art + "/pictures/app/icon.svg", .stage = stage,
//                                      .placement = rt::readWindowPlacement(file)});
//   if (!window) return 1;                                           // no display: said on stderr
//   rt::Renderer renderer(art, window->width(), window->height());
//   runtime.start("Ads");
//   window->run(runtime, renderer);                                  // until the game quits
//   rt::writeWindowPlacement(file, window->placement());
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "runtime/sdl/window_placement.h"
#include "runtime/stage_size.h"

namespace rt {

class InputQueue;
class Renderer;
class Runtime;
class SdlInput;
class Stage;

/// How the window opens.
struct WindowSetup {
    std::string title;
    std::string appId;                          ///< the launcher entry's name less ".desktop"; the desktop
                                                ///< matches the window to its entry (and icon) by it
    std::string icon;                           ///< an SVG picture; empty or unreadable: SDL's own icon
    StageSize stage;                            ///< the stage the window shows
    std::optional<WindowPlacement> placement;   ///< none: the stage's size, centred
};

class SdlWindow {
    struct Opened {
        explicit Opened() = default;
    };

public:
    /// Starts SDL video and opens the window; null with the reason on stderr when there is no display.
    static std::unique_ptr<SdlWindow> open(const WindowSetup& setup);
    SdlWindow(Opened, SDL_Window* window, SDL_Renderer* painter, WindowPlacement placement);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// The drawable size in pixels; more than the window's size on a scaled desktop.
    int width() const;
    int height() const;
    /// Runs the game until it asks to quit, checked after each batch of input is processed.
    void run(Runtime& runtime, Renderer& renderer);
    /// The window's size and position out of full screen, and whether it is full screen now.
    WindowPlacement placement() const;
    bool fullScreen() const;
    /// Switches full screen on or off; the stage follows with the next frame.
    void setFullScreen(bool on);
    /// Draws what changed on the stage and shows it (the whole picture when `exposed`); true when it showed
    /// anything. run() calls it once a pass; a bench drives it directly.
    bool present(Renderer& renderer, const Stage& stage, bool exposed);
    /// Sets the size of the window's inside, which may exceed the display's (a bench's window on a display
    /// without a screen).
    void setSize(int width, int height) { SDL_SetWindowSize(window_.get(), width, height); }

private:
    struct SdlDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
        void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    /// Translates every pending event; true when the window needs its whole picture shown again.
    bool takeEvents(SdlInput& input, InputQueue& queue);
    /// Handles the window's own keys; true when the game is not to see `e`.
    bool takeWindowEvent(const SDL_Event& e);
    void showHandCursor(bool hand);
    void acceptText(bool on);
    bool presentTexture(Renderer& renderer, const Stage& stage, bool exposed);
    void reportFirstFrame();
    void reportDrawError(const char* what);

    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    std::unique_ptr<SDL_Renderer, SdlDeleter> painter_;  ///< null on X11, where the window surface is used
    std::unique_ptr<SDL_Texture, SdlDeleter> frame_;     ///< painter_'s picture of the stage
    std::unique_ptr<SDL_Cursor, SdlDeleter> arrow_;
    std::unique_ptr<SDL_Cursor, SdlDeleter> hand_;
    WindowPlacement windowed_;  ///< the size and position out of full screen, kept while full screen
    bool handShown_ = false;
    bool textOn_ = false;
    bool drawErrorReported_ = false;
};

}  // namespace rt
