/*
 * Changes a body's stored motion and settings, and has the physics world reconsider its collider
 * when a setting may alter the collider's role. Linear pushes all end in SetVelocity, which turns
 * away kinematic bodies and values that are not finite. Torques, except velocity changes, add up
 * in angularImpulse instead. A push that gets through also wakes the body.
 */
#include "engine/physics/RigidBody.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

float Duration(ForceMode mode) {
    return mode == ForceMode::Force ? Time::kFixedStep : 1;
}

/// One NaN would spread to everything that the body touches.
bool IsUsable(Vec3 value, const RigidBody& body) {
    // One NaN or infinite component makes the sum of squares non-finite, so a single test covers
    // all three. Finite values so large that their square overflows are refused too.
    if (std::isfinite(SqrLength(value))) return true;
    Log::Error("{}: a velocity or force that is not finite was ignored", body.Owner().Path());
    return false;
}

}  // namespace

void RigidBody::SetVelocity(Vec3 velocity) {
    if (m_isKinematic || !IsUsable(velocity, *this)) return;
    m_state.velocity = velocity;
    // Setting zero leaves a sleeping body asleep.
    if (velocity != kZero) m_state.sleeping = false;
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (m_isKinematic || !IsUsable(angularVelocity, *this)) return;
    m_state.angularVelocity = angularVelocity;
    if (angularVelocity != kZero) m_state.sleeping = false;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // With a mass of 2, an impulse of 10 adds 5 to the velocity and a velocity change of 10 adds
    // the full 10; a force of 10 adds 5 times the fixed step.
    SetVelocity(Velocity() + force * (mode == ForceMode::VelocityChange ? 1 : Duration(mode) / Mass()));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (mode == ForceMode::VelocityChange) return SetAngularVelocity(AngularVelocity() + torque);
    if (m_isKinematic || !IsUsable(torque, *this)) return;
    m_state.angularImpulse += torque * Duration(mode);
    m_state.sleeping = false;
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    const Collider* collider = MovedCollider();
    // Without a solid collider the body counts as a point at its position.
    const Convex volume = collider ? collider->Volume() : Convex::Sphere(Position(), 0);
    const Separation nearest = Separate(Convex::Sphere(center, 0), volume);
    // With a radius of 10 and the nearest point 2.5 away, the share is 0.75; from 10 onwards it is
    // 0 and nothing is applied.
    const float share = radius > 0 ? Clamp01(1 - nearest.distance / radius) : 1;
    if (share == 0) return;

    const Vec3 away = Normalized(volume.center - center + kUp * lift);
    // If the blast sits exactly at the volume's centre there is no direction to push in, so it
    // goes straight up.
    const Vec3 push = (away == kZero ? kUp : away) * force * share;
    AddForce(push, mode);
    // The lever arm runs from the centre to the point nearest the blast, so an off-centre hit also
    // spins the body.
    AddTorque(glm::cross(nearest.point - volume.center, push), mode);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(m_isKinematic, kinematic) == kinematic) return;
    // Sleep is called only to clear the motion; the flag is taken back at once, leaving the body
    // at rest but awake.
    Sleep();
    m_state.sleeping = false;
    Reconsider();
}

void RigidBody::SetLocks(AxisLocks locks) {
    if (std::exchange(m_locks, locks) != locks) Reconsider();
}

void RigidBody::SetCollides(bool collides) {
    if (std::exchange(m_collides, collides) != collides) Reconsider();
}

void RigidBody::Sleep() {
    m_state.velocity = m_state.angularVelocity = m_state.angularImpulse = kZero;
    m_state.sleeping = true;
}

Collider* RigidBody::MovedCollider() const {
    for (const auto& component : Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        // Asks for enabled, not active, so the choice is the same while the object is inactive.
        // Reconsider checks for activity itself.
        if (collider && collider->IsEnabled() && !collider->IsTrigger()) return collider;
    }
    return nullptr;
}

void RigidBody::OnEnable() {
    Reconsider();
}

void RigidBody::OnDisable() {
    m_state = {};
    // The collider that still points here need not be the first enabled one any more.
    for (const auto& component : Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsActiveAndEnabled()) PhysicsWorld::Current().Requeue(*collider);
    }
}

void RigidBody::Reconsider() {
    Collider* collider = MovedCollider();
    if (collider && collider->IsActiveAndEnabled()) PhysicsWorld::Current().Reconsider(*collider);
}

}  // namespace engine
