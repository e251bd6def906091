#include "runtime/sdl/sdl_window.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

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

/// Copies the rectangles `rects` of the frame into a window surface the frame cannot be drawn in directly.
bool copyFrame(const Renderer& renderer, SDL_Surface& surface, const std::vector<IntRect>& rects) {
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    Uint32 format = surface.format->format;
    auto* to = static_cast<uint8_t*>(surface.pixels);
    int bytes = surface.format->BytesPerPixel;
    bool ok = true;
    for (const IntRect& r : rects) {
        const uint8_t* from = renderer.pixels() + r.y * renderer.stride() + r.x * 4;
        uint8_t* into = to + r.y * surface.pitch + r.x * bytes;
        if (format == kFrameFormat || format == SDL_PIXELFORMAT_RGB888) {
            // Same layout (the stage is opaque, so the unused byte does not matter): plain row copies.
            for (int y = 0; y < r.height; ++y)
                std::memcpy(into + y * surface.pitch, from + y * renderer.stride(), 4 * static_cast<size_t>(r.width));
        } else {
            ok = ok && SDL_ConvertPixels(r.width, r.height, kFrameFormat, from, renderer.stride(), format, into,
                                         surface.pitch) == 0;
        }
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return ok;
}

/// Side of the icon handed to the window manager, in pixels.
constexpr int kIconSide = 64;
/// How much of a remembered window must lie on a display for it to open there, in pixels per side.
constexpr int kMinOnScreen = 64;

/// The SVG picture at `path` as a straight-alpha ARGB surface of kIconSide pixels; null when it cannot be drawn.
SDL_Surface* iconSurface(const std::string& path) {
    GError* error = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!svg) {
        std::fprintf(stderr, "window: no icon from %s: %s\n", path.c_str(), error ? error->message : "unreadable");
        if (error) g_error_free(error);
        return nullptr;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kIconSide, kIconSide, 32, kFrameFormat);
    cairo_surface_t* target = icon ? cairo_image_surface_create_for_data(static_cast<unsigned char*>(icon->pixels),
                                                                         CAIRO_FORMAT_ARGB32, kIconSide, kIconSide,
                                                                         icon->pitch)
                                   : nullptr;
    if (target) {
        cairo_t* cr = cairo_create(target);
        RsvgRectangle viewport{0, 0, kIconSide, kIconSide};
        rsvg_handle_render_document(svg, cr, &viewport, nullptr);
        cairo_destroy(cr);
        cairo_surface_flush(target);
        cairo_surface_destroy(target);
        // Cairo draws premultiplied colour; SDL's icons take it straight.
        for (int y = 0; y < kIconSide; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
            for (int x = 0; x < kIconSide; ++x) {
                Uint32 p = row[x], a = p >> 24;
                if (a == 0 || a == 255) continue;
                auto straight = [&](int shift) {
                    return std::min<Uint32>(255, ((p >> shift) & 0xFF) * 255 / a) << shift;
                };
                row[x] = (a << 24) | straight(16) | straight(8) | straight(0);
            }
        }
    }
    g_object_unref(svg);
    return icon;
}

int overlap(int a, int aLength, int b, int bLength) {
    return std::min(a + aLength, b + bLength) - std::max(a, b);
}

/// Where the window opens: `last` when enough of it lies on a display (shrunk to fit that display),
/// otherwise centred on the first display, at the stage's size when nothing is remembered.
WindowPlacement fitted(const std::optional<WindowPlacement>& last, const StageSize& stage) {
    const int centre = int(SDL_WINDOWPOS_CENTERED);
    if (!last) return {centre, centre, stage.width, stage.height, false};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d;
        if (SDL_GetDisplayUsableBounds(i, &d) != 0) continue;
        WindowPlacement p = *last;
        p.width = std::min(p.width, d.w);
        p.height = std::min(p.height, d.h);
        int needX = std::min(kMinOnScreen, p.width), needY = std::min(kMinOnScreen, p.height);
        if (overlap(p.x, p.width, d.x, d.w) >= needX && overlap(p.y, p.height, d.y, d.h) >= needY) return p;
    }
    // Off every display (one was unplugged, say): brought back where it can be seen.
    WindowPlacement p{centre, centre, last->width, last->height, last->fullScreen};
    SDL_Rect first;
    if (SDL_GetDisplayUsableBounds(0, &first) == 0) {
        p.width = std::min(p.width, first.w);
        p.height = std::min(p.height, first.h);
    }
    return p;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowSetup& setup) {
    // The screen saver is the game's to hold off (keepAwake), not SDL's.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL names the window's class after these (the executable's name otherwise); one set by the
    // player stays.
    if (!setup.appId.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", setup.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", setup.appId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window: cannot reach a display: %s\n", SDL_GetError());
        return nullptr;
    }
    // On X11 the frame goes to the window surface, shared memory that SDL makes only without
    // acceleration, a rectangle at a time; X11 windows have as many pixels as their size says. Other
    // desktops (Wayland) have no such surface and may scale: there the frame is a texture at the
    // window's size in pixels, shown by SDL's renderer. The dummy driver (tests, benches) is drawn as X11 is:
    // its renderer would only add a copy of every frame that no desktop pays.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool x11 = std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "dummy") == 0;
    if (x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    WindowPlacement place = fitted(setup.placement, setup.stage);
    SDL_Window* window = SDL_CreateWindow(setup.title.c_str(), place.x, place.y, place.width, place.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "window: cannot open the window: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A window the game cannot draw into is no window: better to stop now, saying why, than to run
    // on unseen.
    SDL_Renderer* painter = x11 ? nullptr : SDL_CreateRenderer(window, -1, 0);
    if (x11 ? !SDL_GetWindowSurface(window) : !painter) {
        std::fprintf(stderr, "window: cannot draw into the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kMinWindowSide, kMinWindowSide);
    if (!setup.icon.empty()) {
        if (SDL_Surface* icon = iconSurface(setup.icon)) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    SDL_GetWindowPosition(window, &place.x, &place.y);
    auto opened = std::make_unique<SdlWindow>(Opened{}, window, painter, place);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (opened->width() != w || opened->height() != h)
        std::fprintf(stderr, "window: %d x %d, drawn at %d x %d pixels\n", w, h, opened->width(), opened->height());
    if (place.fullScreen) opened->setFullScreen(true);
    return opened;
}

SdlWindow::SdlWindow(Opened, SDL_Window* window, SDL_Renderer* painter, WindowPlacement placement)
    : window_(window),
      painter_(painter),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      windowed_(placement) {
    windowed_.fullScreen = false;
    // SDL starts with text input on; it is on only while a text field has the focus.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    hand_.reset();
    arrow_.reset();
    frame_.reset();
    painter_.reset();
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

WindowPlacement SdlWindow::placement() const {
    WindowPlacement p = windowed_;
    if (!fullScreen()) {
        SDL_GetWindowPosition(window_.get(), &p.x, &p.y);
        SDL_GetWindowSize(window_.get(), &p.width, &p.height);
        // A window is placed by its frame's corner but reports its inside's: keep the frame's, or the
        // window would creep down by its title bar at every start.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window_.get(), &top, &left, nullptr, nullptr) == 0) {
            p.x -= left;
            p.y -= top;
        }
    }
    // The desktop may squeeze a window below the smallest side a placement file holds.
    p.width = std::clamp(p.width, kMinWindowSide, kMaxWindowSide);
    p.height = std::clamp(p.height, kMinWindowSide, kMaxWindowSide);
    p.fullScreen = fullScreen();
    return p;
}

bool SdlWindow::fullScreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::setFullScreen(bool on) {
    if (on == fullScreen()) return;
    // Full screen is left for the size and place it was entered from; the desktop's events on the
    // way there and back are not to be taken for them.
    if (on) windowed_ = placement();
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "window: cannot switch full screen %s: %s\n", on ? "on" : "off", SDL_GetError());
    }
}

void SdlWindow::run(Runtime& runtime, Renderer& renderer) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    SdlInput input(runtime.stage().size(), w, h);
    // The first frame is shown before any picture it does not draw is prepared.
    FramePacer pacer(runtime.clock().now(), runtime.stage().size().frameMs());
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000;
    auto realMs = [&] { return double(SDL_GetPerformanceCounter() - start) / ticksPerMs; };
    double nextNetworkPoll = kNetworkPollMs;
    bool firstShown = false;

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
        if (present(renderer, runtime.stage(), exposed) && !firstShown) {
            firstShown = true;
            reportFirstFrame();
        }
        // The time left before the next frame rasterises pictures not shown yet.
        double idleMs = pacer.sleepMs(realMs(), runtime.clock().nextDue());
        bool prepared = renderer.prepare(runtime.stage(), std::chrono::steady_clock::now() +
                                                              std::chrono::microseconds(static_cast<long>(idleMs * 1000)));
        if (!prepared || !runtime.framesIdle()) {
            SDL_Delay(Uint32(std::ceil(pacer.sleepMs(realMs(), runtime.clock().nextDue()))));
            continue;
        }
        // Nothing moves and everything is prepared: rest until input, the clock's next event (a timer,
        // the play clock's second) or the next network poll, which rides on the clock's events when it can.
        double due = runtime.nextEventDue();
        double restMs = pacer.restMs(realMs(), due);
        double pollIn = nextNetworkPoll + kNetworkPollMs - realMs();
        SDL_WaitEventTimeout(nullptr, int(std::ceil(std::max(0.0, std::min(restMs, pollIn)))));
        // The frames slept through changed nothing; the clock catches up before any input is taken.
        runtime.clock().advance(pacer.catchUp(realMs(), runtime.clock().now()));
    }
}

// With OE_REPORT_FIRST_FRAME set, the time the first frame was shown goes to stderr on the monotonic clock
// that every process shares, so that a start-up bench can tell how long the start took.
void SdlWindow::reportFirstFrame() {
    if (!std::getenv("OE_REPORT_FIRST_FRAME")) return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "first frame shown at %.3f ms\n", double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6);
    std::fflush(stderr);
}

bool SdlWindow::takeEvents(SdlInput& input, InputQueue& queue) {
    bool exposed = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!takeWindowEvent(e)) input.translate(e, queue);
        exposed |= e.type == SDL_WINDOWEVENT &&
                   (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    }
    return exposed;
}

bool SdlWindow::takeWindowEvent(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN) return false;
    SDL_Keycode key = e.key.keysym.sym;
    bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
    if (key != SDLK_F11 && !altEnter) return false;
    if (!e.key.repeat) setFullScreen(!fullScreen());
    return true;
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

bool SdlWindow::present(Renderer& renderer, const Stage& stage, bool exposed) {
    if (painter_) return presentTexture(renderer, stage, exposed);
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) {
        reportDrawError("no window surface");
        return false;
    }
    // A surface laid out as the frame is drawn in directly: nothing is copied to show it. The surface's
    // pixels count as lost when the window was exposed or resized.
    Uint32 format = surface->format->format;
    bool direct = !SDL_MUSTLOCK(surface) && (format == kFrameFormat || format == SDL_PIXELFORMAT_RGB888) &&
                  surface->pitch >= 4 * surface->w && surface->pitch % 4 == 0;
    if (direct)
        renderer.drawInto(static_cast<uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h, exposed);
    else if (renderer.drawsIntoGivenMemory() || renderer.width() != surface->w || renderer.height() != surface->h)
        renderer.resize(surface->w, surface->h);
    bool drew = renderer.render(stage);
    if (!drew && !exposed) return false;
    // Only what was drawn is shown, unless the window's picture was lost or its surface is new.
    const std::vector<IntRect> whole{{0, 0, renderer.width(), renderer.height()}};
    const std::vector<IntRect>& rects = exposed ? whole : renderer.damage();
    if (!direct && !copyFrame(renderer, *surface, rects)) {
        reportDrawError("cannot copy the frame");
        return false;
    }
    std::vector<SDL_Rect> shown;
    for (const IntRect& r : rects) shown.push_back({r.x, r.y, r.width, r.height});
    if (SDL_UpdateWindowSurfaceRects(window_.get(), shown.data(), static_cast<int>(shown.size())) != 0) {
        reportDrawError("cannot show the frame");
        return false;
    }
    return true;
}

bool SdlWindow::presentTexture(Renderer& renderer, const Stage& stage, bool exposed) {
    const int w = width(), h = height();
    bool fresh = !frame_ || renderer.width() != w || renderer.height() != h;
    if (fresh) {
        renderer.resize(w, h);
        frame_.reset(SDL_CreateTexture(painter_.get(), kFrameFormat, SDL_TEXTUREACCESS_STREAMING, w, h));
        if (!frame_) {
            reportDrawError("no frame to draw into");
            return false;
        }
    }
    bool drew = renderer.render(stage);
    if (!drew && !exposed && !fresh) return false;
    // Only what was drawn is copied, unless the texture is new; the whole texture is shown.
    const std::vector<IntRect> whole{{0, 0, w, h}};
    for (const IntRect& r : fresh ? whole : renderer.damage()) {
        SDL_Rect to{r.x, r.y, r.width, r.height};
        const uint8_t* from = renderer.pixels() + r.y * renderer.stride() + r.x * 4;
        if (SDL_UpdateTexture(frame_.get(), &to, from, renderer.stride()) != 0) {
            reportDrawError("cannot copy the frame");
            return false;
        }
    }
    if (SDL_RenderCopy(painter_.get(), frame_.get(), nullptr, nullptr) != 0) {
        reportDrawError("cannot show the frame");
        return false;
    }
    SDL_RenderPresent(painter_.get());
    return true;
}

// Drawing keeps being tried every frame; the reason is given once.
void SdlWindow::reportDrawError(const char* what) {
    if (drawErrorReported_) return;
    drawErrorReported_ = true;
    std::fprintf(stderr, "window: %s: %s\n", what, SDL_GetError());
}

}  // namespace rt
