// What every bench shares: the floor of a run (one memcpy of a frame buffer,
// measured in the same process), medians of repeated rounds, and the line that
// states a goal beside its figure, with the floor a figure in F was divided by:
//
//   tick, 2,000 clips idle: measured 12.3 us, goal 20 us, ok
//   worst frame, 800x480: measured 20.7 F, goal 30 F (F = 52.1 us, one memcpy of 800x480), ok
//   window wake-ups in a static room: skipped (no display)
//
// `bench/run` collects these lines at the end of its output and fails when one says "short".
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

/// Median over `rounds` of the mean time of `calls` calls of `work`, in microseconds.
inline double medianMicros(const std::function<void()>& work, int calls, int rounds) {
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        auto start = Clock::now();
        for (int i = 0; i < calls; ++i) work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// Median microseconds of one memcpy of a `width` x `height` frame buffer of 4 bytes a pixel.
inline double memcpyMicros(int width, int height) {
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    std::vector<uint8_t> from(bytes, 1), to(bytes, 2);
    return medianMicros(
        [&] {
            std::memcpy(to.data(), from.data(), bytes);
            asm volatile("" : : "r"(to.data()) : "memory");
        },
        100, 9);
}

/// What a figure in F was divided by: "F = 52.1 us, one memcpy of 800x480".
inline std::string floorNote(const char* unit, double micros, int width, int height) {
    char note[96];
    std::snprintf(note, sizeof note, "%s = %.1f us, one memcpy of %dx%d", unit, micros, width, height);
    return note;
}

/// Prints one goal line; `unit` follows both numbers ("F", "us", "ms", "MB"); `note`, when given, says
/// in brackets what the unit stands for.
inline void goal(const std::string& name, double measured, double target, const char* unit,
                 const std::string& note = "") {
    std::printf("%s: measured %.3g %s, goal %g %s%s, %s\n", name.c_str(), measured, unit, target, unit,
                note.empty() ? "" : (" (" + note + ")").c_str(), measured <= target ? "ok" : "short");
    std::fflush(stdout);
}

/// Prints the line of a goal that could not be measured here, and why.
inline void skipped(const std::string& name, const std::string& why) {
    std::printf("%s: skipped (%s)\n", name.c_str(), why.c_str());
    std::fflush(stdout);
}

}  // namespace bench
