/*
 * Edits one coordinate of an object's world position, or sets its world scale through the local
 * one. The Set, Add, Mul and Div helpers all end in SetCoordinate, which reads the position,
 * replaces one axis and writes it back. Each call is thus a separate write of the whole position.
 */
#pragma once

#include "engine/scene/Object.h"

/// Changes to one coordinate of an object's world position, and to its world scale.
namespace VeskLib::TransformExt {

inline void SetCoordinate(engine::Object& object, int axis, float value) {
    engine::Vec3 position = object.Position();
    position[axis] = value;
    object.SetPosition(position);
}

inline void SetX(engine::Object& object, float x) {
    SetCoordinate(object, 0, x);
}
inline void SetY(engine::Object& object, float y) {
    SetCoordinate(object, 1, y);
}
inline void SetZ(engine::Object& object, float z) {
    SetCoordinate(object, 2, z);
}
inline void AddX(engine::Object& object, float x) {
    SetX(object, object.Position().x + x);
}
inline void AddY(engine::Object& object, float y) {
    SetY(object, object.Position().y + y);
}
inline void AddZ(engine::Object& object, float z) {
    SetZ(object, object.Position().z + z);
}
inline void MulX(engine::Object& object, float x) {
    SetX(object, object.Position().x * x);
}
inline void MulY(engine::Object& object, float y) {
    SetY(object, object.Position().y * y);
}
inline void MulZ(engine::Object& object, float z) {
    SetZ(object, object.Position().z * z);
}
// The divisor must not be zero, since the quotient goes straight into the position; the same holds
// for the other two axes.
inline void DivX(engine::Object& object, float x) {
    SetX(object, object.Position().x / x);
}
inline void DivY(engine::Object& object, float y) {
    SetY(object, object.Position().y / y);
}
inline void DivZ(engine::Object& object, float z) {
    SetZ(object, object.Position().z / z);
}

/// An axis that a parent has scaled to nothing keeps a local scale of 1.
inline void SetGlobalScale(engine::Object& object, engine::Vec3 scale) {
    // With a local scale of 1, the world scale read next is what the parents alone contribute.
    // Without this step the object's old scale would be counted in.
    object.SetLocalScale(engine::kOne);
    const engine::Vec3 inherited = object.WorldScale();
    // Under a parent scaled by 2, a wanted scale of 3 becomes a local 1.5.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = inherited[axis] == 0 ? 1 : scale[axis] / inherited[axis];
    object.SetLocalScale(scale);
}

}  // namespace VeskLib::TransformExt
