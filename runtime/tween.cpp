/*
 * Animates display objects by storing a start and an end value for each property and interpolating
 * between them against the clock. Starting a property tween only records it; the object first
 * moves when update() runs. That call takes the whole list, writes the values of tweens whose
 * object still lives and puts the unfinished ones back. Callers give seconds, but start and
 * duration are kept in the clock's milliseconds.
 */
#include "runtime/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/clock.h"
#include "runtime/display_object.h"

namespace rt {

namespace {

enum Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };

// Any value without its own case counts as alpha, so a new property needs a case both here and in
// write().
double read(const DisplayObject& o, int p) {
    switch (p) {
    case X: return o.x();
    case Y: return o.y();
    case ScaleX: return o.scaleX();
    case ScaleY: return o.scaleY();
    case Rotation: return o.rotation();
    default: return o.alpha();
    }
}

void write(DisplayObject& o, int p, double v) {
    switch (p) {
    case X: o.setX(v); break;
    case Y: o.setY(v); break;
    case ScaleX: o.setScaleX(v); break;
    case ScaleY: o.setScaleY(v); break;
    case Rotation: o.setRotation(v); break;
    default: o.setAlpha(v); break;
    }
}

// Four parabolas that meet at their ends. As n is d squared, the first reaches 1 at t = 1/d; the
// later ones dip to 0.75, 0.9375 and 0.984375, and the last ends at 0.015625 + 0.984375 = 1.
double bounceOut(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

}  // namespace

double ease(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return 1 - (1 - t) * (1 - t);
    case Ease::BounceOut: return t >= 1 ? 1 : bounceOut(t);
    case Ease::SineIn: return t >= 1 ? 1 : 1 - std::cos(t * std::numbers::pi / 2);
    case Ease::QuintOut: return 1 - std::pow(1 - t, 5);
    }
    return t;
}

void Tweener::to(DisplayObject& target, double seconds, TweenTargets targets, Ease e, std::function<void()> done) {
    Tween tw;
    tw.target = target.weak();
    tw.start = clock_.now();
    tw.duration = seconds * 1000;
    tw.ease = e;
    tw.done = std::move(done);
    // An unset property gets no channel, so the tween leaves it alone and another tween may drive
    // it.
    auto channel = [&](const std::optional<double>& v, int p) {
        if (v) tw.channels.push_back({p, read(target, p), *v});
    };
    channel(targets.x, X);
    channel(targets.y, Y);
    // A given scale overrides both axes: scale 1.5 with scaleX 2 ends at 1.5 on each.
    channel(targets.scale ? targets.scale : targets.scaleX, ScaleX);
    channel(targets.scale ? targets.scale : targets.scaleY, ScaleY);
    channel(targets.rotation, Rotation);
    channel(targets.alpha, Alpha);
    tweens_.push_back(std::move(tw));
}

void Tweener::iris(DisplayObject& target, double seconds, Ease e, std::function<void()> done) {
    Tween tw;
    tw.target = target.weak();
    tw.start = clock_.now();
    tw.duration = seconds * 1000;
    tw.ease = e;
    tw.iris = true;
    tw.done = std::move(done);
    // Set at once, because the default progress of 1 would show the object in full until the next
    // update().
    target.values<IrisState>().progress = 0;
    tweens_.push_back(std::move(tw));
}

void Tweener::cancel(const DisplayObject& target) {
    // Tweens whose object is gone are swept out too. A completion that update() has already
    // collected still runs.
    std::erase_if(tweens_, [&](const Tween& t) {
        auto p = t.target.lock();
        return !p || p.get() == &target;
    });
}

void Tweener::update() {
    const double now = clock_.now();
    std::vector<std::function<void()>> completions;
    std::vector<Tween> running = std::move(tweens_);
    tweens_.clear();
    for (Tween& tw : running) {
        auto target = tw.target.lock();
        if (!target) continue;  // its object is gone: dropped, no completion
        // A duration of zero or less finishes on the first update and avoids the division. With
        // start 1000, duration 300 and now 1150, t is 0.5; QuadOut makes that 0.75, so x going
        // from 0 to 200 stands at 150.
        double t = tw.duration <= 0 ? 1 : (now - tw.start) / tw.duration;
        bool finished = t >= 1;
        double k = finished ? 1 : ease(tw.ease, t);
        // The last step writes the end value itself, as the interpolation could miss it by a
        // rounding error.
        for (const auto& c : tw.channels) write(*target, c.property, finished ? c.to : c.from + (c.to - c.from) * k);
        if (tw.iris) {
            target->values<IrisState>().progress = k;
            target->markChanged();
        }
        if (!finished) tweens_.push_back(std::move(tw));
        else if (tw.done) completions.push_back(std::move(tw.done));
    }
    // Completions may start new tweens; they join the list for the next frame.
    for (auto& done : completions) done();
}

}  // namespace rt
