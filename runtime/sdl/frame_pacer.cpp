/*
 * Measures the game clock against target(), whose lag only step() grows; the waits and catch-up
 * just read it.
 */
#include "runtime/sdl/frame_pacer.h"

#include <algorithm>

namespace rt {

double FramePacer::step(double realMs, double gameMs) {
    double behind = target(realMs) - gameMs;
    if (behind <= 0) return 0;
    if (behind > maxStepMs) {
        // When 400 ms behind, 250 are returned and 150 added here, so target() stops asking for
        // them.
        lagMs_ += behind - maxStepMs;
        return maxStepMs;
    }
    return behind;
}

double FramePacer::sleepMs(double realMs, double dueMs) const {
    if (dueMs < 0) return frameMs_;
    return std::clamp(dueMs - target(realMs), 0.0, frameMs_);
}

double FramePacer::restMs(double realMs, double dueMs) const {
    if (dueMs < 0) return maxRestMs;
    return std::clamp(dueMs - target(realMs), 0.0, maxRestMs);
}

// Not capped as step() is, so a long rest adds no lag.
double FramePacer::catchUp(double realMs, double gameMs) const { return std::max(0.0, target(realMs) - gameMs); }

}  // namespace rt
