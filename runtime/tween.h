// Property tweens of display objects over seconds, updated once per frame.
// A tween ends exactly on its target values; a tween whose object is gone is
// dropped without calling its completion.
//
//   tweens.to(clip, 0.3, {.x = 390, .y = 200, .scale = 1.5}, rt::Ease::QuadOut, [] { next(); });
//   tweens.iris(clip, 0.5);     // square reveal growing from the object's centre
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class DisplayObject;
class Clock;

enum class Ease { Linear, QuadOut, BounceOut, SineIn, QuintOut };

/// Value of an easing curve at t in [0, 1]; 0 at 0 and 1 at 1.
double ease(Ease e, double t);

struct TweenTargets {
    std::optional<double> x, y, scaleX, scaleY, scale, rotation, alpha;
};

/// The square iris reveal of an object: the fraction of its reveal, 0 to 1.
struct IrisState {
    double progress = 1;
};

class Tweener {
public:
    explicit Tweener(const Clock& clock) : clock_(clock) {}
    /// Starts a tween from the object's current values; `done` runs after the last update.
    void to(DisplayObject& target, double seconds, TweenTargets targets, Ease ease = Ease::QuadOut,
            std::function<void()> done = {});
    /// Square iris reveal: the object is shown through a square mask growing from its centre.
    void iris(DisplayObject& target, double seconds, Ease ease = Ease::QuadOut, std::function<void()> done = {});
    /// Cancels every tween of the object (without completions).
    void cancel(const DisplayObject& target);
    /// Moves every tween to the clock's time; completions run after all values are set.
    void update();
    bool busy() const { return !tweens_.empty(); }

private:
    struct Tween {
        std::weak_ptr<DisplayObject> target;
        double start = 0, duration = 0;
        Ease ease = Ease::QuadOut;
        struct Channel {
            int property;
            double from, to;
        };
        std::vector<Channel> channels;
        bool iris = false;
        std::function<void()> done;
    };
    const Clock& clock_;
    std::vector<Tween> tweens_;
};

}  // namespace rt
