#pragma once
// Property animation. Use Context::to(); the rules:
// - a tween takes its start values when it starts, after its delay, and ends exactly on its targets;
// - when a tween starts, it takes over each of its properties from any running tween of the same object (the last
//   started wins); tweens of other properties, and those still in their delay, are left alone;
// - a tween whose object has been removed stops without callbacks.

#include <functional>
#include <vector>

namespace eng {

enum class Prop { x, y, alpha, rotation, xScale, yScale, width, height, maskX, maskY, maskRotation };

enum class Easing { linear, inQuad, outQuad, inOutQuad, inSine, outSine, inOutSine, inExpo, outExpo, inOutExpo };

struct TweenTarget {
    Prop prop;
    float value;
};
using TweenTargets = std::vector<TweenTarget>;

struct TweenOptions {
    double time = 500;  // ms
    double delay = 0;   // ms
    Easing easing = Easing::linear;
    std::function<void()> onStart{};     // when the delay is over and the start values are taken
    std::function<void()> onComplete{};  // when it has reached its targets (not when cancelled)
};

// The eased fraction of t in 0..1.
float ease(Easing e, float t);

}  // namespace eng
