/*
 * Evaluates keyed curves and gradients by finding the keys on either side of a time and blending
 * between them.
 */
#include "engine/base/Curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so of several keys at one time the last counts, and
    // `span` is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;

    // A cubic Hermite segment, written as the straight line plus what the slopes bend it by.
    const float span = next->time - last.time;
    const float rise = next->value - last.value;
    const float t = (time - last.time) / span;
    const float bendOut = last.slope ? *last.slope * span - rise : 0;
    const float bendIn = next->slope ? *next->slope * span - rise : 0;
    // From 0 to 1 with both slopes 0, both bends are -1, and t = 0.25 gives 0.25 - 0.094 = 0.156.
    return last.value + rise * t + t * (1 - t) * (bendOut * (1 - t) - bendIn * t);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& last = *(next - 1);
    return next == keys.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace engine
