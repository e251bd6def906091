// The one clock: repeating timers and one-shot delayed calls, run in time order
// on the game's thread. Time moves only through advance(); headless runs move
// it by command, the window front end by the wall clock.
//
//   rt::TimerHandle t = clock.every(1000, clip.weak(), [] { tick(); });
//   clock.after(10, clip.weak(), [] { open(); });   // dropped if the clip is gone by then
//   clock.stop(t);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace rt {

class DisplayObject;

struct TimerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

class Clock {
public:
    using Owner = std::weak_ptr<DisplayObject>;

    /// Milliseconds since the clock started.
    double now() const { return now_; }
    /// Runs `fn` every `intervalMs`, first after one interval, while `owner` lives.
    TimerHandle every(double intervalMs, Owner owner, std::function<void()> fn);
    /// Runs `fn` once after `delayMs`, if `owner` still lives then.
    TimerHandle after(double delayMs, Owner owner, std::function<void()> fn);
    /// The same, bound to nothing: runs as long as it is not stopped.
    TimerHandle everyUnowned(double intervalMs, std::function<void()> fn);
    TimerHandle afterUnowned(double delayMs, std::function<void()> fn);
    void stop(TimerHandle handle);
    bool running(TimerHandle handle) const;
    /// Repeating timers that still run (for checks and tests).
    int repeatingCount() const;
    /// One-shot delayed calls still waiting whose owner lives.
    int pendingCalls() const;
    /// Runs everything due up to now + ms, in time order, then sets the time to now + ms.
    void advance(double ms);
    /// Time of the next due event, or a negative number when there is none.
    double nextDue() const;
    /// The same, leaving out the timer `except`.
    double nextDue(TimerHandle except) const;

private:
    struct Timer {
        double due = 0;
        double interval = 0;  // 0 for one-shot
        uint64_t startCount = 0;
        double start = 0;
        bool owned = false;
        Owner owner;
        std::function<void()> fn;
    };
    TimerHandle add(double delay, double interval, bool owned, Owner owner, std::function<void()> fn);
    double now_ = 0;
    uint64_t nextId_ = 1;
    std::map<uint64_t, Timer> timers_;
};

}  // namespace rt
