#include "runtime/sdl/sdl_window.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/sdl/frame_pacer.h"
#include "runtime/sdl/sdl_input.h"
#include "runtime/stage.h"

namespace rt {

namespace {

constexpr double kNetworkPollMs = 1000;

// The renderer's frame is premultiplied ARGB32 in native byte order: SDL's ARGB8888.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

bool copyFrame(const Renderer& renderer, SDL_Surface& surface) {
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    Uint32 format = surface.format->format;
    bool ok = true;
    if (format == kFrameFormat || format == SDL_PIXELFORMAT_RGB888) {
        // Same layout (the stage is opaque, so the unused byte does not matter): plain row copies.
        auto* to = static_cast<uint8_t*>(surface.pixels);
        for (int y = 0; y < renderer.height(); ++y) {
            std::memcpy(to + y * surface.pitch, renderer.pixels() + y * renderer.stride(), 4 * renderer.width());
        }
    } else {
        ok = SDL_ConvertPixels(renderer.width(), renderer.height(), kFrameFormat, renderer.pixels(),
                               renderer.stride(), format, surface.pixels, surface.pitch) == 0;
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return ok;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The screen saver is the game's to hold off (keepAwake), not SDL's.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window: cannot reach a display: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("Office Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          StageConfig::width, StageConfig::height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "window: cannot open the window: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlWindow>(Opened{}, window);
}

SdlWindow::SdlWindow(Opened, SDL_Window* window)
    : window_(window),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    // SDL starts with text input on; it is on only while a text field has the focus.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    hand_.reset();
    arrow_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::width() const {
    int w = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &w, nullptr);
    return w;
}

int SdlWindow::height() const {
    int h = 0;
    SDL_GetWindowSizeInPixels(window_.get(), nullptr, &h);
    return h;
}

void SdlWindow::run(Runtime& runtime, Renderer& renderer) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    SdlInput input(w, h);
    FramePacer pacer(runtime.clock().now());
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000;
    auto realMs = [&] { return double(SDL_GetPerformanceCounter() - start) / ticksPerMs; };
    double nextNetworkPoll = kNetworkPollMs;

    for (;;) {
        bool exposed = takeEvents(input, runtime.input());
        runtime.processInput();
        if (runtime.quitRequested()) return;

        double now = realMs();
        if (now >= nextNetworkPoll) {
            nextNetworkPoll = now + kNetworkPollMs;
            if (runtime.platform().network.poll()) runtime.input().push({InputKind::NetworkChange, {}, {}});
        }
        runtime.advance(pacer.step(now, runtime.clock().now()));

        showHandCursor(runtime.stage().handCursor());
        acceptText(runtime.stage().focus() != nullptr);
        present(renderer, runtime.stage(), exposed);
        SDL_Delay(Uint32(std::ceil(pacer.sleepMs(realMs(), runtime.clock().nextDue()))));
    }
}

bool SdlWindow::takeEvents(SdlInput& input, InputQueue& queue) {
    bool exposed = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        input.translate(e, queue);
        exposed |= e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED;
    }
    return exposed;
}

void SdlWindow::showHandCursor(bool hand) {
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_.get() : arrow_.get());
}

void SdlWindow::acceptText(bool on) {
    if (on == textOn_) return;
    textOn_ = on;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlWindow::present(Renderer& renderer, const Stage& stage, bool exposed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return reportDrawError("no window surface");
    if (renderer.width() != surface->w || renderer.height() != surface->h) renderer.resize(surface->w, surface->h);
    bool drew = renderer.render(stage);
    if (drew && !copyFrame(renderer, *surface)) return reportDrawError("cannot copy the frame");
    if ((drew || exposed) && SDL_UpdateWindowSurface(window_.get()) != 0) reportDrawError("cannot show the frame");
}

// Drawing keeps being tried every frame; the reason is given once.
void SdlWindow::reportDrawError(const char* what) {
    if (drawErrorReported_) return;
    drawErrorReported_ = true;
    std::fprintf(stderr, "window: %s: %s\n", what, SDL_GetError());
}

}  // namespace rt
