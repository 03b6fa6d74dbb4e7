/*
 * Translates between an object's pose and a Bullet body that stands at the collider's centre;
 * m_local holds the offset between them. BeforeStep writes the velocities and sleep kept in the
 * RigidBody's state to Bullet, and AfterStep reads them back once the world has stepped. In
 * between, AfterStep bounces the body off the crowd, which it sweeps against itself. The contacts
 * of this step and the last stand in two lists, from which new ones are told.
 */
#include "engine/physics/FreeBody.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/CrowdBodies.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// Bullet wants the share of speed that is lost in a second.
float LossPerSecond(float rate) {
    // Bullet keeps (1 - loss) of the speed after a second, so this leaves exp(-rate): rate 0 loses
    // nothing, rate 1 about 63%, and no positive rate reaches more than 1.
    return 1 - std::exp(-rate);
}

// Gives 1 for a free axis and 0 for a locked one: with only y locked, (1, 0, 1).
Vec3 Unlocked(const RigidBody& body, AxisLocks x, AxisLocks y, AxisLocks z) {
    return Vec3(!body.IsLocked(x), !body.IsLocked(y), !body.IsLocked(z));
}

}  // namespace

FreeBody::FreeBody(BulletWorld& world, Collider& collider, const PhysicsSettings& settings)
    : m_dynamics(world.Dynamics()),
      m_collider(collider),
      m_body(*collider.Record().body),
      m_meets(m_body.Collides() ? settings.Meets(collider.Owner().Layer()) : LayerMask{}),
      m_proxy(world, collider, m_body.Mass(), m_meets),
      m_local(collider.Volume()),
      m_moveFactor(Unlocked(m_body, AxisLocks::X, AxisLocks::Y, AxisLocks::Z)),
      m_turnFactor(Unlocked(m_body, AxisLocks::TurnX, AxisLocks::TurnY, AxisLocks::TurnZ)) {
    const Object& object = collider.Owner();
    const Quat toLocal = glm::conjugate(object.Rotation());
    // Takes the world volume back into the object's space: for an unturned object at (2, 0, 0), a
    // centre at (2, 1, 0) becomes (0, 1, 0).
    m_local.center = toLocal * (m_local.center - object.Position());
    m_local.rotation = toLocal * m_local.rotation;
    m_body.Simulated().pose.Reset(object, true);
    for (const Object* above = object.Parent(); above; above = above->Parent()) ++m_depth;
    m_joint = object.GetComponent<Joint>();
    m_hasListener = object.GetComponent<ContactListener>() != nullptr;

    btRigidBody& native = m_proxy.Native();
    native.setLinearFactor(ToBullet(m_moveFactor));
    native.setAngularFactor(ToBullet(m_turnFactor));
    native.setGravity(ToBullet(m_body.UsesGravity() ? settings.Gravity() : kZero));
    native.setDamping(LossPerSecond(m_body.Damping()), LossPerSecond(m_body.AngularDamping()));
    const Vec3 inner = m_local.halfExtents + m_local.radius;
    // Half the thinnest half extent keeps the swept sphere well inside the shape: extents 0.1,
    // 0.2, 0.3 with radius 0.05 give 0.075.
    native.setCcdSweptSphereRadius(std::min({inner.x, inner.y, inner.z}) / 2);
}

FreeBody::~FreeBody() {
    if (m_partner) DisconnectFrom(*m_partner);
}

Convex FreeBody::Volume() const {
    const BodyPose& pose = m_body.Simulated().pose;
    Convex volume = m_local;
    volume.center = pose.Position() + pose.Rotation() * m_local.center;
    volume.rotation = pose.Rotation() * m_local.rotation;
    return volume;
}

RigidBody* FreeBody::AwaitedPartner() const {
    return !m_partner && m_joint && m_joint->IsActiveAndEnabled() ? m_joint->Connected() : nullptr;
}

void FreeBody::Connect(FreeBody& partner) {
    const Object& object = m_collider.Owner();
    // Bullet twists about the frame's x axis. The quarter turn brings x onto z, which LookRotation
    // then aims along the joint's axis.
    const Quat xAlongAxis = object.Rotation() * LookRotation(m_joint->Axis()) * AngleAxis(-90, kUp);
    const btTransform frame = ToBullet(object.TransformPoint(m_joint->Anchor()), xAlongAxis);
    btRigidBody& ours = m_proxy.Native();
    btRigidBody& theirs = partner.m_proxy.Native();
    // One world frame is expressed in the space of each body, so the two coincide now and swing
    // and twist start from zero.
    m_constraint = std::make_unique<btConeTwistConstraint>(theirs, ours, theirs.getWorldTransform().inverseTimes(frame),
                                                           ours.getWorldTransform().inverseTimes(frame));
    m_constraint->setLimit(m_joint->Swing() * kDegToRad, m_joint->Swing() * kDegToRad, m_joint->Twist() * kDegToRad);
    m_dynamics.addConstraint(m_constraint.get(), true);
    m_partner = &partner;
}

void FreeBody::DisconnectFrom(const FreeBody& partner) {
    // Lets FreeBodies ask every body, whether or not it is tied to this one.
    if (m_partner != &partner) return;
    m_dynamics.removeConstraint(m_constraint.get());
    m_constraint.reset();
    m_partner = nullptr;
}

void FreeBody::AdoptIfMoved() {
    RigidBody::State& state = m_body.Simulated();
    if (!state.pose.AdoptIfMoved(m_collider.Owner())) return;
    const Convex volume = Volume();
    m_proxy.Teleport(volume.center, volume.rotation);
    state.sleeping = false;
}

bool FreeBody::BeforeStep() {
    if (m_partner && !(m_joint && m_joint->IsActiveAndEnabled())) DisconnectFrom(*m_partner);
    // Precedes the test for sleep, because a pose set by code wakes the body.
    AdoptIfMoved();
    RigidBody::State& state = m_body.Simulated();
    btRigidBody& native = m_proxy.Native();
    if (state.sleeping) {
        native.setActivationState(ISLAND_SLEEPING);
        return false;
    }
    if (!native.isActive()) native.activate();

    const btVector3 impulse = ToBullet(std::exchange(state.angularImpulse, kZero));
    // The impulse is taken out of the state so that it acts once; the inverse inertia turns it
    // into a change of spin.
    const Vec3 spin = state.angularVelocity + FromBullet(native.getInvInertiaTensorWorld() * impulse);
    // Bullet applies its factors to forces and impulses, not to a velocity set outright, so locked
    // axes are zeroed here.
    native.setLinearVelocity(ToBullet(state.velocity * m_moveFactor));
    native.setAngularVelocity(ToBullet(ClampLength(spin * m_turnFactor, m_body.MaxAngularSpeed())));
    // A threshold of 0 switches Bullet's continuous test off.
    native.setCcdMotionThreshold(m_body.IsContinuous() ? native.getCcdSweptSphereRadius() : 0);
    return true;
}

bool FreeBody::AfterStep(const CrowdBodies& crowd) {
    RigidBody::State& state = m_body.Simulated();
    const btRigidBody& native = m_proxy.Native();
    // A body that was put to sleep may have been woken by a neighbour during the step, and then
    // counts as simulated.
    if (state.sleeping && !native.isActive()) return false;

    m_lastContacts.swap(m_contacts);
    m_contacts.clear();
    // The pose has not advanced yet, so Volume() is still where the step began. The bounce may
    // move Bullet's body, so its result is read only afterwards.
    BounceOff(crowd, Volume());
    const Quat rotation = glm::normalize(FromBullet(native.getOrientation()) * glm::conjugate(m_local.rotation));
    // Undoes what Volume() does: unturned, with a local centre of (0, 1, 0), a Bullet body at (2,
    // 3, 0) puts the object at (2, 2, 0).
    const Vec3 position = FromBullet(native.getCenterOfMassPosition()) - rotation * m_local.center;
    state.pose.Advance(position, rotation);
    state.velocity = FromBullet(native.getLinearVelocity());
    state.angularVelocity = FromBullet(native.getAngularVelocity());
    state.sleeping = !native.isActive();
    return true;
}

void FreeBody::Show(float fraction) {
    RigidBody::State& state = m_body.Simulated();
    // A body that has just fallen asleep is posed once more, at its final place, and then left
    // alone until it wakes.
    if (std::exchange(m_isShownAtRest, state.sleeping) && state.sleeping) return;
    state.pose.Show(m_collider.Owner(), m_body.IsInterpolated() && !state.sleeping ? fraction : 1);
}

void FreeBody::BounceOff(const CrowdBodies& crowd, Convex before) {
    btRigidBody& native = m_proxy.Native();
    const Vec3 motion = FromBullet(native.getCenterOfMassPosition()) - before.center;
    const Vec3 direction = Normalized(motion);
    std::optional<Separation> first;
    Collider* struck = nullptr;
    crowd.ForEach(before.Bounds().Swept(motion), m_meets.bits, [&](Collider& member, const Convex& sphere) {
        // Sweeps the volume as it was turned at the start, along the straight line between the
        // centres; the earliest hit wins.
        const std::optional<Separation> hit = Sweep(before, direction, Length(motion), sphere);
        if (!hit || (first && first->distance <= hit->distance)) return;
        first = hit;
        struck = &member;
    });
    if (!first) return;

    Touch({struck, first->point, first->normal});
    const Vec3 velocity = FromBullet(native.getLinearVelocity());
    const float closing = -glm::dot(velocity, first->normal);
    if (closing <= 0) return;
    const Vec3 rest = motion - direction * first->distance;
    // Only the part of the remaining motion that leads into the surface is taken back, so the body
    // slides on. Motion (0.3, -0.4, 0) that hits a normal of (0, 1, 0) at 0.25 has (0.15, -0.2, 0)
    // left and ends at (0.3, -0.2, 0).
    const Vec3 stopped = first->normal * std::min(glm::dot(rest, first->normal), 0.0f);
    m_proxy.Teleport(before.center + motion - stopped, FromBullet(native.getOrientation()));
    // With bounciness 0.5, velocity (3, -4, 0) against normal (0, 1, 0) gains 4 * 1.5 upwards and
    // becomes (3, 2, 0).
    native.setLinearVelocity(ToBullet(velocity + first->normal * closing * (1 + m_collider.Bounciness())));
}

void FreeBody::Touch(const Contact& contact) {
    if (m_hasListener && !Holds(m_contacts, contact.other)) m_contacts.push_back(contact);
}

bool FreeBody::Holds(const std::vector<Contact>& contacts, const Ref<Collider>& other) {
    return std::ranges::any_of(contacts, [&](const Contact& contact) { return contact.other == other; });
}

}  // namespace engine
