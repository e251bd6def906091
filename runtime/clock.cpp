/*
 * Runs callbacks by due time as the caller moves time forward, jumping from one due moment to the
 * next. Repeating and one-shot timers share one record, told apart by a zero interval. Ids only
 * grow and are the map's keys, so walking the map follows the order of creation. The map is
 * searched afresh after each callback, so callbacks may add and stop timers.
 */
#include "runtime/clock.h"

#include <limits>

namespace rt {

// Ids start at 1, so a default handle matches no timer. Ownership has its own flag because an
// empty weak pointer looks just like one whose owner has died.
TimerHandle Clock::add(double delay, double interval, bool owned, Owner owner, std::function<void()> fn) {
    TimerHandle h{nextId_++};
    Timer t;
    t.start = now_;
    t.due = now_ + delay;
    t.interval = interval;
    t.owned = owned;
    t.owner = std::move(owner);
    t.fn = std::move(fn);
    timers_.emplace(h.id, std::move(t));
    return h;
}

TimerHandle Clock::every(double intervalMs, Owner owner, std::function<void()> fn) {
    return add(intervalMs, intervalMs, true, std::move(owner), std::move(fn));
}

TimerHandle Clock::after(double delayMs, Owner owner, std::function<void()> fn) {
    return add(delayMs, 0, true, std::move(owner), std::move(fn));
}

TimerHandle Clock::everyUnowned(double intervalMs, std::function<void()> fn) {
    return add(intervalMs, intervalMs, false, {}, std::move(fn));
}

TimerHandle Clock::afterUnowned(double delayMs, std::function<void()> fn) {
    return add(delayMs, 0, false, {}, std::move(fn));
}

void Clock::stop(TimerHandle handle) { timers_.erase(handle.id); }

// A one-shot is erased before its function runs, so inside its own call this is already false.
bool Clock::running(TimerHandle handle) const { return timers_.count(handle.id) > 0; }

int Clock::repeatingCount() const {
    int n = 0;
    for (const auto& [id, t] : timers_)
        if (t.interval > 0 && (!t.owned || !t.owner.expired())) ++n;
    return n;
}

int Clock::pendingCalls() const {
    int n = 0;
    for (const auto& [id, t] : timers_)
        if (t.interval == 0 && (!t.owned || !t.owner.expired())) ++n;
    return n;
}

double Clock::nextDue() const { return nextDue(TimerHandle{}); }

// Timers of dead owners stay in the map until due, so the time returned may be one at which
// nothing runs.
double Clock::nextDue(TimerHandle except) const {
    double best = -1;
    for (const auto& [id, t] : timers_)
        if (id != except.id && (best < 0 || t.due < best)) best = t.due;
    return best;
}

void Clock::advance(double ms) {
    const double end = now_ + ms;
    for (;;) {
        // The earliest due event; among equals, the one created first.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= end && (next == timers_.end() || it->second.due < next->second.due)) next = it;
        if (next == timers_.end()) break;
        Timer& t = next->second;
        // A timer added with a negative delay is due in the past; the maximum keeps time from
        // stepping back.
        now_ = std::max(now_, t.due);
        if (t.owned && t.owner.expired()) {
            timers_.erase(next);
            continue;
        }
        // Keep the owner alive while its call runs.
        std::shared_ptr<DisplayObject> keep = t.owned ? t.owner.lock() : nullptr;
        // The function is copied because the callback may stop its own timer, which destroys the
        // stored one.
        std::function<void()> fn = t.fn;
        if (t.interval > 0) {
            // Due times stay on the timer's own grid, so late handling never drifts.
            ++t.startCount;
            // With start 0 and interval 1000, the first run sets the count to 1 and the next due
            // time to 2000.
            t.due = t.start + t.interval * double(t.startCount + 1);
        } else {
            timers_.erase(next);
        }
        fn();
    }
    now_ = end;
}

}  // namespace rt
