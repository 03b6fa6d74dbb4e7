#include "engine/tween/Tweens.h"

#include "engine/scene/Object.h"
#include "engine/tween/Swings.h"

namespace engine::Tweens {
namespace {

template <class T>
Animatable<T> Bind(Object& object, T (Object::*get)() const, void (Object::*set)(T)) {
    return {&object, [&object, get] { return (object.*get)(); }, [&object, set](T value) { (object.*set)(value); }};
}

Animatable<Vec3> Position(Object& object) {
    return Bind(object, &Object::Position, &Object::SetPosition);
}
Animatable<Vec3> LocalPosition(Object& object) {
    return Bind(object, &Object::LocalPosition, &Object::SetLocalPosition);
}
Animatable<Vec3> LocalScale(Object& object) {
    return Bind(object, &Object::LocalScale, &Object::SetLocalScale);
}
Animatable<Quat> LocalRotation(Object& object) {
    return Bind(object, &Object::LocalRotation, &Object::SetLocalRotation);
}

Animatable<Vec3> LocalAngles(Object& object) {
    return {&object, [&object] { return ToEuler(object.LocalRotation()); },
            [&object](Vec3 degrees) { object.SetLocalRotation(Euler(degrees)); }};
}

Animatable<float> Axis(const Animatable<Vec3>& whole, int axis) {
    return {whole.target, [whole, axis] { return whole.get()[axis]; },
            [whole, axis](float coordinate) {
                Vec3 value = whole.get();
                value[axis] = coordinate;
                whole.set(value);
            }};
}

/// Sets the value to `shape(start, progress)`, where `start` is what it was when the delay was over.
template <class T, class Shape>
Tween Relative(Animatable<T> value, float seconds, Shape shape) {
    const auto start = std::make_shared<T>();
    return Tween::Create(
        value.target, seconds, [set = value.set, start, shape](float progress) { set(shape(*start, progress)); },
        [get = value.get, start] { *start = get(); });
}

Tween Swing(Animatable<Vec3> value, Swings swings, float seconds) {
    const auto offset = [swings](Vec3 start, float progress) { return start + Vec3(swings.Evaluate(progress)); };
    return Relative(std::move(value), seconds, offset).Ease(EasingType::LINEAR);
}

int SwingCount(int vibrato, float seconds) {
    return FloorToInt(static_cast<float>(vibrato) * seconds);
}

}  // namespace

Tween Punch(Animatable<Vec3> value, Vec3 punch, float seconds, PunchShape shape) {
    const int count = SwingCount(shape.vibrato, seconds);
    return Swing(std::move(value), Swings::Punch(Vec4(punch, 0), count, shape.elasticity), seconds);
}

Tween Shake(Animatable<Vec3> value, Vec3 strength, float seconds, ShakeShape shape) {
    const int count = SwingCount(shape.vibrato, seconds);
    return Swing(std::move(value), Swings::Shake(strength, count, shape.randomness, shape.fadeOut), seconds);
}

ValueTween<Vec3> Move(Object& object, Vec3 end, float seconds) {
    return To(Position(object), end, seconds);
}
ValueTween<Vec3> MoveLocal(Object& object, Vec3 end, float seconds) {
    return To(LocalPosition(object), end, seconds);
}

ValueTween<float> MoveAxis(Object& object, int axis, float end, float seconds) {
    return To(Axis(Position(object), axis), end, seconds);
}

ValueTween<float> MoveLocalAxis(Object& object, int axis, float end, float seconds) {
    return To(Axis(LocalPosition(object), axis), end, seconds);
}

ValueTween<Quat> Rotate(Object& object, Quat end, float seconds) {
    return To(Bind(object, &Object::Rotation, &Object::SetRotation), end, seconds);
}

ValueTween<Quat> RotateLocal(Object& object, Quat end, float seconds) {
    return To(LocalRotation(object), end, seconds);
}

Tween Spin(Object& object, Vec3 degrees, float seconds) {
    return Relative(LocalRotation(object), seconds,
                    [degrees](Quat start, float progress) { return start * Euler(degrees * progress); });
}

ValueTween<Vec3> Scale(Object& object, Vec3 end, float seconds) {
    return To(LocalScale(object), end, seconds);
}
ValueTween<Vec3> Scale(Object& object, float end, float seconds) {
    return Scale(object, Vec3(end), seconds);
}

Tween Jump(Object& object, Vec3 end, float height, int hops, float seconds) {
    const auto arcs = [=](Vec3 start, float progress) {
        const float hop = glm::fract(progress * static_cast<float>(std::max(hops, 1)));
        return LerpUnclamped(start, end, progress) + kUp * (4 * height * hop * (1 - hop));
    };
    return Relative(Position(object), seconds, arcs).Ease(EasingType::LINEAR);
}

Tween FollowPath(Object& object, std::vector<BezierSegment> segments, float seconds, float lookAhead) {
    const auto path = std::make_shared<BezierPath>();
    const auto begin = [&object, path, segments] { *path = BezierPath(object.Position(), segments); };
    const auto apply = [&object, path, lookAhead](float progress) {
        object.SetPosition(path->PointAt(progress));
        const Vec3 heading = lookAhead > 0 ? path->HeadingAt(progress, lookAhead) : kZero;
        if (heading != kZero) object.SetRotation(LookRotation(heading));
    };
    return Tween::Create(&object, seconds, apply, begin);
}

Tween PunchScale(Object& object, Vec3 punch, float seconds, PunchShape shape) {
    return Punch(LocalScale(object), punch, seconds, shape);
}

Tween PunchPosition(Object& object, Vec3 punch, float seconds, PunchShape shape) {
    return Punch(LocalPosition(object), punch, seconds, shape);
}

Tween PunchRotation(Object& object, Vec3 degrees, float seconds, PunchShape shape) {
    return Punch(LocalAngles(object), degrees, seconds, shape);
}

Tween ShakePosition(Object& object, Vec3 strength, float seconds, ShakeShape shape) {
    return Shake(LocalPosition(object), strength, seconds, shape);
}

Tween ShakeRotation(Object& object, Vec3 degrees, float seconds, ShakeShape shape) {
    return Shake(LocalAngles(object), degrees, seconds, shape);
}

}  // namespace engine::Tweens
