// What every bench shares: the floor of a run (one memcpy of a frame buffer,
// measured in the same process), medians of repeated rounds, and the line that
// states a goal beside its figure:
//
//   tick, 2,000 clips idle: measured 12.3 us, goal 20 us, ok
//
// `bench/run` collects these lines at the end of its output.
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

/// Prints one goal line; `unit` follows both numbers ("F", "us", "ms", "MB").
inline void goal(const std::string& name, double measured, double target, const char* unit) {
    std::printf("%s: measured %.3g %s, goal %g %s, %s\n", name.c_str(), measured, unit, target, unit,
                measured <= target ? "ok" : "short");
    std::fflush(stdout);
}

}  // namespace bench
