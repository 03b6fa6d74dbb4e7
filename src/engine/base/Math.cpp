/*
 * Does the arithmetic for scalars, vectors and rotations that is too long for the header.
 * Conversions to int share one saturating step, and angle wrapping rests on `Repeat`. Directions
 * pass through `Normalized`, which answers zero for a tiny vector; `AngleAxis` and `LookRotation`
 * test for that zero before they build a rotation. Nothing is kept between calls, so a caller of
 * `SmoothDamp` holds the velocity itself.
 */
#include "engine/base/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kShortestSmoothTime = 1e-4f;

int Saturate(double whole) {
    // NaN would pass through `Clamp`, as both its comparisons are false, and converting it to int
    // is undefined.
    if (std::isnan(whole)) return 0;
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class V>
V NormalizedOrZero(V v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : V(0);
}

template <class V>
V Shortened(V v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

}  // namespace

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(double value) {
    return Saturate(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand, about 0.001 at 1000; its lower limit matters
    // only next to zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // Rounding down handles negative values: -30 with length 360 gives -30 + 360 = 330. The clamp
    // catches rounding errors at the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

float PingPong(float value, float length) {
    // With length 3, the value 5 is 2 away from the peak at 3, so the answer is 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    // The floor on the smoothing time keeps this finite when the caller passes zero.
    const float stiffness = 2 / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - to;
    // This is the exact solution of the spring equation, not a numeric step, so a long frame can't
    // make it unstable.
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 remaining = (offset + drift) * decay;
    // The offset has changed sides, so the target was passed during this step: stop on it.
    if (glm::dot(offset, remaining) < 0) {
        velocity = kZero;
        return to;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return to + remaining;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    Vec3 motion(velocity, 0, 0);
    const float result = SmoothDamp(Vec3(from, 0, 0), Vec3(to, 0, 0), motion, smoothTime, deltaTime).x;
    velocity = motion.x;
    return result;
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test prevents a division by zero when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) * SqrLength(b) == 0) return 0;
    // Unlike an arc cosine, this stays precise near 0 and 180 degrees and needs no unit vectors.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The length of the forward axis on the ground, which is the cosine of the pitch.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, turning and rolling are the same motion.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    // Adding a full turn first makes negative angles positive: -90 becomes 270.
    const auto wrap = [](float angle) { return std::fmod(angle * kRadToDeg + 360.0f, 360.0f); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so take some other axis at right angles to z. The
    // test on z.x avoids starting from a vector nearly parallel to z.
    if (x == kZero) x = Normalized(std::abs(z.x) < 0.9f ? kRight - z * z.x : glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // lift the product above 1, where the arc cosine is NaN.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // GLM matrices are listed by column: the three scaled axes, then the position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
