// The desktop window at rest, as a player leaves it: the game in this process
// played by the recorded walk to a scene, then the window's own loop run on it
// for ten seconds after five to settle in. It counts the loop thread's
// wake-ups (its voluntary context switches, one for every sleep it wakes from)
// and the process's processor time, as a share of one core:
//
//   a static room (the reception, nothing moving but the play clock) at 800x480
//   the title with its snow at 800x480 and at 1600x960
//
// It needs a display (bench/run starts Xvfb when there is none); without one
// each line says "skipped".
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "bench/bench_goal.h"
#include "bench/game_session.h"
#include "runtime/sdl/sdl_window.h"

namespace {

constexpr int kSettleSeconds = 5;
constexpr int kMeasureSeconds = 10;

/// The voluntary context switches of thread `tid` of this process so far.
long voluntarySwitches(long tid) {
    std::ifstream status("/proc/self/task/" + std::to_string(tid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
    return -1;
}

double processorSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

struct Rest {
    double wakeUpsPerSecond = 0;
    double corePercent = 0;
};

/// Plays the walk up to the line `until` (not run), then runs the window on the game and measures it.
Rest measure(const std::string& until, int width, int height) {
    bench::ScratchDir data("oe-window-bench-");
    bench::GameSession game(data.path, width, height);
    game.start();
    for (const std::string& line : bench::walkLines()) {
        if (line == until) break;
        if (!bench::isWalkNote(line)) game.driver.execute(line);
    }
    auto window = rt::SdlWindow::open({.title = "window bench", .appId = {}, .icon = {}, .placement = {}});
    if (!window) return {-1, -1};
    window->setSize(width, height);
    const long loopThread = syscall(SYS_gettid);
    Rest rest;
    std::thread watch([&] {
        std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
        long switches = voluntarySwitches(loopThread);
        double cpu = processorSeconds();
        auto start = bench::Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(kMeasureSeconds));
        double wall = std::chrono::duration<double>(bench::Clock::now() - start).count();
        rest.wakeUpsPerSecond = double(voluntarySwitches(loopThread) - switches) / wall;
        rest.corePercent = 100 * (processorSeconds() - cpu) / wall;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    window->run(game.runtime, game.renderer);
    watch.join();
    return rest;
}

}  // namespace

int main() {
    const std::string room = "window at rest in a static room, 800x480";
    const std::string title = "window on the title with its snow";
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        bench::skipped(room + ", wake-ups a second", "no display");
        bench::skipped(room + ", processor time", "no display");
        bench::skipped(title + ", 800x480, processor time", "no display");
        bench::skipped(title + ", 1600x960, processor time", "no display");
        return 0;
    }
    Rest still = measure("# Reception: the money hides the key", 800, 480);
    Rest snow = measure("tap play_btn", 800, 480);
    Rest snow2 = measure("tap play_btn", 1600, 960);
    if (still.corePercent < 0 || snow.corePercent < 0 || snow2.corePercent < 0) return 1;
    std::printf("title, 800x480: %.1f wake-ups a second; 1600x960: %.1f\n", snow.wakeUpsPerSecond,
                snow2.wakeUpsPerSecond);
    bench::goal(room + ", wake-ups a second", still.wakeUpsPerSecond, 2, "/s");
    bench::goal(room + ", processor time", still.corePercent, 0.05, "% of a core");
    bench::goal(title + ", 800x480, processor time", snow.corePercent, 1, "% of a core");
    bench::goal(title + ", 1600x960, processor time", snow2.corePercent, 1, "% of a core");
}
