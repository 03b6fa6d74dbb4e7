/*
 * Holds a table of easing functions and looks one up by the number of its EasingType. Most
 * families are written once, as an ease-in curve, and the templates Out and InOut derive the other
 * two by mirroring it. Ease clamps the progress and hands it to EaseUnclamped, which does the
 * lookup.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Curve = float (*)(float);

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;         // about 10 %
constexpr float kBackInOutOvershoot = 2.5949095f;  // the same 10 % on a curve of half the height
constexpr float kElasticPeriod = 0.4f;

template <int Exponent>
float Power(float k) {
    float result = k;
    for (int i = 1; i < Exponent; ++i) result *= k;
    return result;
}

float Sine(float k) {
    return 1 - std::cos(k * kPi / 2);
}
float Exponential(float k) {
    // Without the case for 0 the curve would start at 2^-10, about 0.001, instead of 0.
    return k == 0 ? 0 : std::exp2(10 * (k - 1));
}
float Circular(float k) {
    return 1 - std::sqrt(1 - k * k);
}

/// The elastic swing without its ends pinned to 0 and 1.
float Swing(float k) {
    return -std::exp2(10 * (k - 1)) * std::sin((k - 1.1f) * 2 * kPi / kElasticPeriod);
}
float Elastic(float k) {
    // Swing(0) is about -0.001, so the start needs pinning.
    return k == 0 || k == 1 ? k : Swing(k);
}

float PullBack(float k, float overshoot) {
    // With the overshoot 1.70158 this dips to about -0.1 near k = 0.42 and ends at 1.
    return k * k * ((overshoot + 1) * k - overshoot);
}
float Back(float k) {
    return PullBack(k, kBackOvershoot);
}
float DeepBack(float k) {
    // Dips to about -0.2, which InOut halves to -0.1.
    return PullBack(k, kBackInOutOvershoot);
}

float BounceOut(float k) {
    constexpr float kSpan = 2.75f;
    // A parabola whose lowest value is `top`. As 7.5625 is 2.75 squared, the arcs meet at 1: at k
    // = 2 / 2.75 the second gives 0.5 * 0.5 + 0.75 = 1, and the third starts from there.
    const auto arc = [k](float centre, float top) { return 7.5625f * Power<2>(k - centre / kSpan) + top; };
    if (k < 1 / kSpan) return arc(0, 0);
    if (k < 2 / kSpan) return arc(1.5f, 0.75f);
    if (k < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// Every family is one ease-in curve; its two siblings are that curve mirrored.
template <Curve In>
float Out(float k) {
    return 1 - In(1 - k);
}

template <Curve In>
float InOut(float k) {
    // Squares the halves together at 0.5, provided In(1) is 1. For Power<2>, k = 0.75 gives 1 -
    // 0.25 / 2 = 0.875.
    return k < 0.5f ? In(2 * k) / 2 : 1 - In(2 - 2 * k) / 2;
}

float Bounce(float k) {
    // Here the ease-out is the one written by hand, so mirroring it yields the ease-in.
    return Out<BounceOut>(k);
}

// clang-format off
constexpr std::array<Curve, 31> kCurves = {
    Power<1>,
    Power<2>,    Out<Power<2>>,    InOut<Power<2>>,
    Power<3>,    Out<Power<3>>,    InOut<Power<3>>,
    Power<4>,    Out<Power<4>>,    InOut<Power<4>>,
    Power<5>,    Out<Power<5>>,    InOut<Power<5>>,
    Sine,        Out<Sine>,        InOut<Sine>,
    Exponential, Out<Exponential>, InOut<Exponential>,
    Circular,    Out<Circular>,    InOut<Circular>,
    Elastic,     Out<Elastic>,     InOut<Swing>,
    Back,        Out<Back>,        InOut<DeepBack>,
    Bounce,      BounceOut,        InOut<Bounce>,
};
// clang-format on

}  // namespace

float Easing::Ease(EasingType type, float t) {
    return EaseUnclamped(type, std::clamp(t, 0.0f, 1.0f));
}

float Easing::EaseUnclamped(EasingType type, float t) {
    // The enum's value is the index, so kCurves must keep the exact order of EasingType; at()
    // throws for a number past its end.
    return kCurves.at(static_cast<std::size_t>(type))(t);
}

}  // namespace engine
