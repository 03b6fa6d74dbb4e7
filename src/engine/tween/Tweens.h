#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/ValueTween.h"

namespace engine {
class Object;
}

/// Makes tweens; see `Tween` for their options and their lifetime.
///
///     Tweens::Scale(*m_icon, 1, 0.3f).From(kZero).Ease(EasingType::BACK_OUT).Delay(0.1f).RealTime();
///     Sequence::Create(this).Then(Tweens::Fade(*m_group, 1, 0.2f)).Wait(1).Call([this] { Hide(); });
namespace engine::Tweens {

/// `vibrato` is in swings a second; there are at least two. `elasticity` is how far it passes its start, 0 to 1.
struct PunchShape {
    int vibrato = 10;
    float elasticity = 1;
};

struct ShakeShape {
    int vibrato = 10;
    float randomness = 90;  // degrees
    bool fadeOut = true;
};

// Any float, vector, rotation or colour.

template <class T>
ValueTween<T> To(Animatable<T> value, std::type_identity_t<T> end, float seconds) {
    return {std::move(value), end, seconds};
}
/// Hands the values between the two to `set`.
template <class T>
Tween Value(const Tracked* owner, T start, std::type_identity_t<T> end, float seconds,
            std::type_identity_t<std::function<void(T)>> set) {
    return To<T>({owner, [start] { return start; }, std::move(set)}, end, seconds);
}
/// Drives a member of `owner`.
template <class T>
ValueTween<T> Field(const Tracked* owner, T& field, std::type_identity_t<T> end, float seconds) {
    return To<T>({owner, [&field] { return field; }, [&field](T value) { field = value; }}, end, seconds);
}
/// Punches and shakes add to the value that they find at their start, and end on it.
Tween Punch(Animatable<Vec3> value, Vec3 punch, float seconds, PunchShape shape = {});
Tween Shake(Animatable<Vec3> value, Vec3 strength, float seconds, ShakeShape shape = {});

// Objects. The object is the target.

ValueTween<Vec3> Move(Object& object, Vec3 end, float seconds);
ValueTween<Vec3> MoveLocal(Object& object, Vec3 end, float seconds);
/// One coordinate (0 is x, 1 is y, 2 is z), leaving the others free.
ValueTween<float> MoveAxis(Object& object, int axis, float end, float seconds);
ValueTween<float> MoveLocalAxis(Object& object, int axis, float end, float seconds);
/// By the shortest way.
ValueTween<Quat> Rotate(Object& object, Quat end, float seconds);
ValueTween<Quat> RotateLocal(Object& object, Quat end, float seconds);
/// Turns by Euler angles about its own axes; they may be several turns.
Tween Spin(Object& object, Vec3 degrees, float seconds);
ValueTween<Vec3> Scale(Object& object, Vec3 end, float seconds);
ValueTween<Vec3> Scale(Object& object, float end, float seconds);
/// Hops to a world position in arcs of that height. Linear by default.
Tween Jump(Object& object, Vec3 end, float height, int hops, float seconds);
/// From its world position along the segments, at an even speed before easing. With a `lookAhead` (a fraction of the
/// path) it faces where it is going.
Tween FollowPath(Object& object, std::vector<BezierSegment> segments, float seconds, float lookAhead = 0);

Tween PunchScale(Object& object, Vec3 punch, float seconds, PunchShape shape = {});
Tween PunchPosition(Object& object, Vec3 punch, float seconds, PunchShape shape = {});
Tween PunchRotation(Object& object, Vec3 degrees, float seconds, PunchShape shape = {});
Tween ShakePosition(Object& object, Vec3 strength, float seconds, ShakeShape shape = {});
Tween ShakeRotation(Object& object, Vec3 degrees, float seconds, ShakeShape shape = {});

// Anything with a colour, an alpha or an anchored position. The thing itself is the target, not its object.

template <class Target>
Animatable<Color> ColorOf(Target& target) {
    if constexpr (requires { target.SetColor(target.GetColor()); }) {
        return {&target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }};
    } else {
        return {&target, [&target] { return target.color; }, [&target](Color color) { target.color = color; }};
    }
}

template <class Target>
Animatable<float> AlphaOf(Target& target) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        return {&target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }};
    } else if constexpr (requires { target.alpha = 1.0f; }) {
        return {&target, [&target] { return target.alpha; }, [&target](float alpha) { target.alpha = alpha; }};
    } else {
        const Animatable<Color> color = ColorOf(target);
        return {&target, [color] { return color.get().a; },
                [color](float alpha) { color.set(color.get().WithAlpha(alpha)); }};
    }
}

/// With a z of zero, so that it can be punched and shaken.
template <class Rectangle>
Animatable<Vec3> AnchoredPositionOf(Rectangle& rectangle) {
    return {&rectangle, [&rectangle] { return Vec3(rectangle.AnchoredPosition(), 0); },
            [&rectangle](Vec3 position) { rectangle.SetAnchoredPosition(Vec2(position)); }};
}

template <class Target>
ValueTween<Color> Tint(Target& target, Color end, float seconds) {
    return To(ColorOf(target), end, seconds);
}
template <class Target>
ValueTween<float> Fade(Target& target, float alpha, float seconds) {
    return To(AlphaOf(target), alpha, seconds);
}
template <class Rectangle>
ValueTween<Vec3> MoveAnchored(Rectangle& rectangle, Vec2 end, float seconds) {
    return To(AnchoredPositionOf(rectangle), Vec3(end, 0), seconds);
}

}  // namespace engine::Tweens
