/*
 * Works out world-space volumes from a collider's own measures and its object's present pose, and
 * tells the physics world when they change. Enabling and the setters can lead to Requeue,
 * disabling to Remove. Volumes are computed afresh at each call and not kept here.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

void Collider::SetCenter(Vec3 center) {
    m_center = center;
    Reshape();
}

void Collider::OnEnable() {
    ++m_record.session;
    PhysicsWorld::Current().Requeue(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::Reshape() {
    // The crowd measures its members at every step anyway.
    if (IsActiveAndEnabled() && m_record.role != ColliderRole::Crowd) PhysicsWorld::Current().Requeue(*this);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

Convex SphereCollider::Volume() const {
    const Mat4& matrix = Owner().Matrix();
    // The matrix columns are the scaled axes, so scales of 1, 2 and 3 give 9 here and a radius of
    // 0.5 becomes 1.5; comparing squares needs just one root.
    const float sqrScale =
        std::max({SqrLength(Vec3(matrix[0])), SqrLength(Vec3(matrix[1])), SqrLength(Vec3(matrix[2]))});
    return Convex::Sphere(Vec3(matrix * Vec4(Center(), 1)), m_radius * std::sqrt(sqrScale));
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    Reshape();
}

Convex BoxCollider::Volume() const {
    return Convex::Box(Owner().TransformPoint(Center()), Owner().Rotation(), m_size * Owner().WorldScale() / 2.0f);
}

Convex CapsuleCollider::Volume() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return Convex::Capsule(Owner().TransformPoint(Center()), Owner().Rotation(), m_radius * std::max(scale.x, scale.z),
                           m_height * scale.y);
}

}  // namespace engine
