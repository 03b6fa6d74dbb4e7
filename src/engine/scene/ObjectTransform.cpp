/*
 * Derives world-space values from local position, rotation and scale through the parent chain.
 * World setters convert to local values and hand them to the local setters, which mark the object
 * and its descendants stale if something changed. Matrix and version are brought up to date on the
 * next read.
 */
#include "engine/scene/Object.h"

namespace engine {

void Object::MarkMoved() {
    // Reading either cache refreshes the ancestors' too, so below a wholly stale object everything is stale already.
    if (m_matrixStale && m_versionStale) return;
    m_matrixStale = m_versionStale = true;
    for (Object* child : m_children) child->MarkMoved();
}

const Mat4& Object::Matrix() const {
    if (m_matrixStale) {
        m_matrix = Compose(m_localPosition, m_localRotation, m_localScale);
        if (m_parent) m_matrix = m_parent->Matrix() * m_matrix;
        m_matrixStale = false;
    }
    return m_matrix;
}

unsigned Object::TransformVersion() const {
    if (m_versionStale) {
        // Read for its side effect. Were the parent left wholly stale, its next move would return
        // early in MarkMoved and this object's version would not change.
        if (m_parent) m_parent->TransformVersion();
        ++m_transformVersion;
        m_versionStale = false;
    }
    return m_transformVersion;
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_localRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_localScale, scale) != scale) MarkMoved();
}

Quat Object::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

Vec3 Object::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for unit rotations, so normalizing keeps rounding errors
    // from building up.
    SetLocalRotation(glm::normalize(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Object::TransformPoint(Vec3 local) const {
    return Vec3(Matrix() * Vec4(local, 1));
}

// Undoes the ancestors first, then this object's move, turn and scale. With no parent or rotation,
// x = 14 at local position 10 and scale 2 gives (14 - 10) / 2 = 2. An axis scaled to 0 can't be
// undone and gives 0.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    const Vec3 scaled = glm::conjugate(m_localRotation) * (inParent - m_localPosition);
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0.0f : value / scale; };
    return {unscale(scaled.x, m_localScale.x), unscale(scaled.y, m_localScale.y), unscale(scaled.z, m_localScale.z)};
}

}  // namespace engine
