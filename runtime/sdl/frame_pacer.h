// Paces the window loop on the wall clock: how far to move the game clock on
// each pass and how long to sleep before the next. Kept apart from SDL so
// that the pacing can be checked with made-up times.
//
//   rt::FramePacer pacer(runtime.clock().now(), runtime.stage().size().frameMs());
//   runtime.advance(pacer.step(realMs, runtime.clock().now()));
//   SDL_Delay(ceil(pacer.sleepMs(realMs, runtime.clock().nextDue())));
//   // or, when frames would change nothing, a rest until the next event or input:
//   SDL_WaitEventTimeout(nullptr, ceil(pacer.restMs(realMs, runtime.nextEventDue())));
//   runtime.clock().advance(pacer.catchUp(realMs, runtime.clock().now()));
#pragma once

namespace rt {

/// A pass that finds the game
/// clock more than `maxStepMs` behind moves it that far only and lets it lag
/// from then on, so that a stalled process does not race through the missed
/// time; the game clock never runs ahead of real time.
class FramePacer {
public:
    static constexpr double maxStepMs = 250;
    /// `gameStartMs` is the game clock's time when the loop starts; frames come every `frameMs`.
    FramePacer(double gameStartMs, double frameMs) : gameStartMs_(gameStartMs), frameMs_(frameMs) {}
    /// Milliseconds to advance a game clock that reads `gameMs` when `realMs` have passed since the start.
    double step(double realMs, double gameMs);
    /// Real milliseconds to sleep at `realMs` until the game clock's next event at `dueMs` (negative: none);
    /// at most one frame.
    double sleepMs(double realMs, double dueMs) const;
    /// Real milliseconds to rest at `realMs` until the game clock's next event other than a frame at `dueMs`
    /// (negative: none), when the frames in between would change nothing; at most maxRestMs.
    double restMs(double realMs, double dueMs) const;
    /// Milliseconds to advance a game clock that reads `gameMs` after a rest: all the way to real time, as
    /// the frames skipped changed nothing.
    double catchUp(double realMs, double gameMs) const;
    static constexpr double maxRestMs = 1000;
    /// How far the game clock has been let fall behind real time.
    double lagMs() const { return lagMs_; }

private:
    double target(double realMs) const { return gameStartMs_ + realMs - lagMs_; }
    double gameStartMs_;
    double frameMs_;
    double lagMs_ = 0;
};

}  // namespace rt
