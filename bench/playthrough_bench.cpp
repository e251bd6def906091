// The recorded walk of the whole game, from the title to the end screen, run
// in this process through the headless driver with a renderer drawing every
// frame and the window presenting it, as the window loop does (an SDL window on
// the dummy video driver: the frame is copied into its surface and shown):
// first visits of every view included. A frame's time runs from the end of the previous frame (or from the
// start of the driver command that moves the clock) to the end of its present,
// so it holds the input, timers, tick, tweens, drawing and present. What is
// left of the 33 ms of a frame goes, as in the window, to rasterising the
// pictures not shown yet; idle work that runs past that slot delays the next
// frame, so the overrun counts toward the next frame's time. As the window
// draws a frame after every input, a command that moves no clock is followed
// by one frame.
//
//   playthrough_bench 1600x960             # the output size; 800x480 by default
//   playthrough_bench 1600x960 --no-idle   # no idle-time preparation, as on a slow phone
//
// Prints the distribution of frame times, in ms and as multiples F of one
// memcpy of the frame buffer (measured before and after the walk), and the
// process's peak memory. At
// 800x480 it also stays a minute in the first room once the walk has entered
// it: the median of its frames that draw nothing is the idle pass of a static
// room, the median of those that draw the frame of the clock's tick. The
// median of the first ten frames that draw, which cost up to twice as much
// while the process settles after entering the room, is printed as well.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_goal.h"
#include "bench/game_session.h"
#include "runtime/sdl/sdl_window.h"

namespace {

constexpr int kRoomSeconds = 60;

double percentile(std::vector<double> sorted, double p) {
    return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    int width = 800, height = 480;
    bool idleWork = argc <= 2 || std::string(argv[2]) != "--no-idle";
    if ((argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) || (argc > 2 && idleWork) || argc > 3) {
        std::fprintf(stderr, "usage: playthrough_bench [WIDTHxHEIGHT [--no-idle]]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = rt::SdlWindow::open({.title = "playthrough bench", .appId = {}, .icon = {}, .placement = {}});
    if (!window) return 1;
    window->setSize(width, height);
    const double floorBefore = bench::memcpyMicros(width, height);
    const std::vector<std::string> walk = bench::walkLines();
    if (walk.empty()) return 1;
    bench::ScratchDir data("oe-playthrough-");
    std::vector<double> frames;
    std::vector<size_t> commandOf;  // per frame: how many lines of the walk had run, its own the last
    size_t linesRun = 0;
    int failed = 0;
    std::vector<double> idle, drawnInRoom;  // the frames in the first room that drew nothing, and those that drew
    bool inRoom = false;
    double idleMs = 0, overrunMs = 0;  // overrun: idle work past the end of the last frame's slot
    {
        bench::GameSession game(data.path, width, height);
        rt::Runtime& runtime = game.runtime;
        rt::Renderer& renderer = game.renderer;
        rt::Driver& driver = game.driver;
        auto mark = bench::Clock::now();
        runtime.setAfterFrame([&] {
            bool drew = window->present(renderer, runtime.stage(), false);
            auto now = bench::Clock::now();
            double ms = std::chrono::duration<double, std::milli>(now - mark).count() + overrunMs;
            frames.push_back(ms);
            commandOf.push_back(linesRun);
            if (inRoom) (drew ? drawnInRoom : idle).push_back(ms);
            auto idleUntil = now + std::chrono::microseconds(static_cast<long>(std::max(0.0, 1000.0 / 30 - ms) * 1000));
            if (idleWork) renderer.prepare(runtime.stage(), idleUntil);
            mark = bench::Clock::now();
            idleMs += std::chrono::duration<double, std::milli>(mark - now).count();
            overrunMs = std::max(0.0, std::chrono::duration<double, std::milli>(mark - idleUntil).count());
        });
        game.start();

        for (const std::string& line : walk) {
            if (width == 800 && idleWork && idle.empty() && drawnInRoom.empty() && line.rfind("# Reception", 0) == 0) {
                inRoom = true;
                for (int i = 0; i < kRoomSeconds * 30; ++i) {
                    mark = bench::Clock::now();
                    runtime.advance(1000.0 / 30);
                }
                inRoom = false;
            }
            ++linesRun;
            if (bench::isWalkNote(line)) continue;
            mark = bench::Clock::now();
            size_t framesBefore = frames.size();
            if (nlohmann::json reply = driver.execute(line); !reply.value("ok", false)) {
                ++failed;
                std::fprintf(stderr, "refused: %s: %s\n", line.c_str(), reply.value("error", "").c_str());
            }
            if (frames.size() == framesBefore) runtime.advance(1000.0 / 30);
        }
    }
    if (frames.size() < 2) {
        std::fprintf(stderr, "the walk ran no frame\n");
        return 1;
    }
    const double floor = (floorBefore + bench::memcpyMicros(width, height)) / 2000;  // ms
    // The first frame is the start-up's, shown before anything is prepared; startup_bench measures it.
    std::vector<double> sorted(frames.begin() + 1, frames.end());
    std::sort(sorted.begin(), sorted.end());
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::string mode = idleWork ? "" : ", no idle-time preparation";
    size_t over = static_cast<size_t>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), 16.0));
    std::printf("playthrough at %s%s: %zu frames, %d commands refused; frame median %.2f ms, 99th percentile %.2f ms, "
                "maximum %.1f ms; %zu frames over 16 ms; %.0f ms of idle work\n",
                size.c_str(), mode.c_str(), frames.size(), failed, percentile(sorted, 0.5), percentile(sorted, 0.99),
                sorted.back(), over, idleMs);
    std::printf("the first frame, shown before anything is prepared: %.1f ms\n", frames.front());
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    order.erase(order.begin());
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a] > frames[b]; });
    for (size_t i = 0; i < std::min<size_t>(8, order.size()); ++i) {
        size_t line = commandOf[order[i]];
        std::printf("  %6.1f ms in \"%s\" (after \"%s\")\n", frames[order[i]], walk[line - 1].c_str(),
                    line >= 2 ? walk[line - 2].c_str() : "");
    }
    const char* unit = width > 800 ? "F2" : "F";
    const std::string note = bench::floorNote(unit, floor * 1000, width, height);
    if (!idleWork) {
        bench::goal("playthrough" + mode + ", frames over 16 ms at " + size, static_cast<double>(over), 0, "frames");
        return 0;
    }
    bench::goal("playthrough, longest frame at " + size + " in time", sorted.back(), 16, "ms");
    bench::goal("playthrough, longest frame at " + size, sorted.back() / floor, width > 800 ? 60 : 30, unit, note);
    bench::goal("playthrough, 99th percentile frame at " + size, percentile(sorted, 0.99) / floor,
                width > 800 ? 15 : 10, unit, note);
    if (!idle.empty()) {
        std::sort(idle.begin(), idle.end());
        bench::goal("idle pass of a static room", percentile(idle, 0.5) / floor, 0.05, "F", note);
        if (!drawnInRoom.empty()) {
            std::vector<double> firstDrawn(drawnInRoom.begin(),
                                           drawnInRoom.begin() + std::min<std::ptrdiff_t>(10, std::ssize(drawnInRoom)));
            std::sort(firstDrawn.begin(), firstDrawn.end());
            std::sort(drawnInRoom.begin(), drawnInRoom.end());
            std::printf("first room: %zu of %zu frames drew; the first ten that drew, median %.3g F\n",
                        drawnInRoom.size(), drawnInRoom.size() + idle.size(), percentile(firstDrawn, 0.5) / floor);
            bench::goal("the clock's tick in a static room", percentile(drawnInRoom, 0.5) / floor, 1, "F", note);
        }
    }
    if (width > 800) bench::goal("playthrough, peak memory at " + size, bench::statusMegabytes("VmHWM:"), 100, "MB");
}
