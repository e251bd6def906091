// A cold start of the game in its real window: the time from starting the
// executable (office-escape, built beside this bench) to the moment its first
// frame is shown, with a fresh data folder, at the stage's 800x480 and with a
// remembered 1600x960 window. The game reports that moment when
// OE_REPORT_FIRST_FRAME is set; the median of five starts is the figure.
//
// It needs a display that holds a 1600x960 window (bench/run starts Xvfb when
// there is none); without one each line says "skipped".
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_goal.h"
#include "bench/game_session.h"
#include "runtime/sdl/window_placement.h"

extern char** environ;

namespace {

constexpr int kStarts = 5;

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

/// Milliseconds from starting the game on `dataDir` to its first frame shown; nullopt when it never said.
std::optional<double> startMs(const std::filesystem::path& game, const std::filesystem::path& dataDir) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string exe = game.string(), data = dataDir.string();
    std::vector<char*> argv{exe.data(), const_cast<char*>("--data-dir"), data.data(), nullptr};
    setenv("OE_REPORT_FIRST_FRAME", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pid_t pid = 0;
    double started = monotonicMs();
    int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::optional<double> ms;
    FILE* err = fdopen(out[0], "r");
    char line[512];
    while (!ms && std::fgets(line, sizeof line, err)) {
        double shown = 0;
        if (std::sscanf(line, "first frame shown at %lf ms", &shown) == 1) ms = shown - started;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::fclose(err);
    return ms;
}

/// Median of kStarts starts, each on a fresh data folder holding `placement` when given; negative on failure.
double medianStartMs(const std::filesystem::path& game, const std::optional<rt::WindowPlacement>& placement) {
    std::vector<double> times;
    for (int i = 0; i < kStarts; ++i) {
        bench::ScratchDir data("oe-startup-bench-");
        if (placement) rt::writeWindowPlacement((data.path / "window.json").string(), *placement);
        std::optional<double> ms = startMs(game, data.path);
        if (!ms) return -1;
        times.push_back(*ms);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main() {
    const std::string small = "cold start to the first frame shown, 800x480";
    const std::string large = "cold start to the first frame shown, remembered 1600x960 window";
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        bench::skipped(small, "no display");
        bench::skipped(large, "no display");
        return 0;
    }
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "office-escape";
    double first = medianStartMs(game, std::nullopt);
    double second = medianStartMs(game, rt::WindowPlacement{.x = 0, .y = 0, .width = 1600, .height = 960});
    if (first < 0 || second < 0) {
        std::fprintf(stderr, "%s did not report its first frame\n", game.c_str());
        return 1;
    }
    bench::goal(small, first, 60, "ms");
    bench::goal(large, second, 60, "ms");
}
