/*
 * Sorts colliders by role into lists and simulations, and advances them one step at a time. A
 * change that matters sends a collider back to the fresh ones, and the next Step admits it under a
 * role worked out anew. Within Step the lists first catch up with their objects, then come
 * admission, the crowd, the free bodies and the search for trigger visitors, with listeners called
 * last. The role in a collider's record says where it is kept, so it must change together with the
 * lists.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

RunLocal<PhysicsWorld> g_world;

bool IsCrowdMember(const Collider& collider, const RigidBody& body) {
    return dynamic_cast<const SphereCollider*>(&collider) && body.Collides() &&
           (body.Locks() == AxisLocks::HeightAndRotation || body.Locks() == AxisLocks::All);
}

bool BlocksFreeBodies(ColliderRole role) {
    return role == ColliderRole::Scenery || role == ColliderRole::Driven;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return *g_world;
}

bool PhysicsWorld::Exists() {
    return g_world.Exists();
}

void PhysicsWorld::Requeue(Collider& collider) {
    ColliderRecord& record = collider.Record();
    // A fresh collider already has its slot in m_fresh; queueing it again would get it admitted
    // twice.
    if (record.role == ColliderRole::Fresh) return;
    // Must come before the new role is written, because Remove finds the collider's present place
    // by the old one.
    Remove(collider);
    record.role = ColliderRole::Fresh;
    record.index = static_cast<std::uint32_t>(m_fresh.size());
    m_fresh.push_back(&collider);
}

void PhysicsWorld::Reconsider(Collider& collider) {
    // The crowd reads its bodies at every step, and they change state all the time.
    if (collider.Record().role != ColliderRole::Crowd || RoleOf(collider) != ColliderRole::Crowd) Requeue(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderRecord& record = collider.Record();
    if (ColliderList* list = ListOf(record.role)) list->Remove(collider);
    // The slot is nulled, not erased, so that the indices in the other fresh colliders' records
    // stay right.
    if (record.role == ColliderRole::Fresh) m_fresh[record.index] = nullptr;
    if (record.role == ColliderRole::Crowd) m_crowd.Remove(collider);
    if (record.role == ColliderRole::Free) m_freeBodies.RemoveBody(collider);
    if (BlocksFreeBodies(record.role)) m_freeBodies.RemoveObstacle(collider);
    // With this role a second Remove finds nothing to do.
    record.role = ColliderRole::Absent;
    record.body = nullptr;
}

void PhysicsWorld::NoteMoved(Collider& collider) {
    if (collider.Record().role == ColliderRole::Driven) m_driven.SetVolume(collider, collider.Volume());
}

void PhysicsWorld::Step() {
    // Runs before the fresh ones are admitted, so a collider requeued here has its new role within
    // the same step.
    for (ColliderList* list : {&m_scenery, &m_driven, &m_triggers, &m_free}) FollowObjects(*list);
    for (Collider* collider : m_fresh) {
        if (collider) Admit(*collider);
    }
    m_fresh.clear();

    m_crowd.Step(m_settings, {&m_driven, &m_scenery});
    m_freeBodies.Step(m_crowd, m_free);
    FindVisitors();

    // Only now does other code run, and it may change anything.
    m_freeBodies.AnnounceContacts();
    m_visits.Announce();
}

void PhysicsWorld::Interpolate(float fraction) {
    m_crowd.Interpolate(fraction);
    m_freeBodies.Interpolate(fraction);
}

RigidBody* PhysicsWorld::BodyOf(const Collider& collider) {
    RigidBody* body = collider.Owner().GetComponent<RigidBody>();
    return body && body->IsActiveAndEnabled() && !collider.IsTrigger() ? body : nullptr;
}

// The order of the tests decides. A trigger stays one whatever its body, a character controller is
// driven even beside a body, and a sphere with the crowd's locks joins the crowd even if it is
// kinematic. A kinematic body that doesn't collide gets no place at all, while a free one that
// doesn't collide is still simulated.
ColliderRole PhysicsWorld::RoleOf(const Collider& collider) {
    if (collider.IsTrigger()) return ColliderRole::Trigger;
    if (dynamic_cast<const CharacterController*>(&collider)) return ColliderRole::Driven;
    const RigidBody* body = BodyOf(collider);
    if (!body) return ColliderRole::Scenery;
    if (IsCrowdMember(collider, *body)) return ColliderRole::Crowd;
    if (!body->IsKinematic()) return ColliderRole::Free;
    return body->Collides() ? ColliderRole::Driven : ColliderRole::Absent;
}

std::uint32_t PhysicsWorld::LayerBitOf(const Collider& collider, const RigidBody* body) {
    // No layer mask has a bit in common with 0, so such a collider drops out of every search by
    // layer.
    return body && !body->Collides() ? 0 : LayerMask::Of(collider.Owner().Layer()).bits;
}

ColliderList* PhysicsWorld::ListOf(ColliderRole role) {
    switch (role) {
        case ColliderRole::Scenery: return &m_scenery;
        case ColliderRole::Driven: return &m_driven;
        case ColliderRole::Free: return &m_free;
        case ColliderRole::Trigger: return &m_triggers;
        default: return nullptr;
    }
}

void PhysicsWorld::FollowObjects(ColliderList& list) {
    for (std::size_t i = list.Size(); i-- > 0;) {  // backwards, because requeueing takes it off the list
        Collider& collider = list.At(i);
        ColliderRecord& record = collider.Record();
        // The bit stored at admission differs once the object has changed layer or the body has
        // started or stopped colliding.
        if (LayerBitOf(collider, record.body) != list.LayerBit(i)) {
            Requeue(collider);
            continue;
        }
        const unsigned version = collider.Owner().TransformVersion();
        // Stores the new version and compares the old one in one go, so an object that hasn't
        // moved costs no new volume.
        if (std::exchange(record.transformVersion, version) == version) continue;

        const Convex volume = collider.Volume();
        // A solid that changed size has to be admitted again, whereas a trigger just takes its new
        // volume. A free body of unchanged size gets nothing written here; its list is handed to
        // m_freeBodies.Step.
        if (record.role != ColliderRole::Trigger && !volume.HasSizeOf(list.Volume(i))) {
            Requeue(collider);
        } else if (record.role != ColliderRole::Free) {
            list.SetVolume(collider, volume);
            if (BlocksFreeBodies(record.role)) m_freeBodies.MoveObstacle(collider, volume);
        }
    }
}

void PhysicsWorld::Admit(Collider& collider) {
    ColliderRecord& record = collider.Record();
    record.role = RoleOf(collider);
    record.body = BodyOf(collider);
    record.transformVersion = collider.Owner().TransformVersion();
    const bool simulated = record.role == ColliderRole::Crowd || record.role == ColliderRole::Free;
    // The body is never null here, since RoleOf gives these two roles only to a collider with one.
    // On an object with two solid spheres and a free body, the first enabled sphere is simulated
    // and the second ends up absent, in no list.
    if (simulated && record.body->MovedCollider() != &collider) {
        Log::Error("{}: a body moves only one solid collider", collider.Owner().Path());
        record.role = ColliderRole::Absent;
    }

    if (ColliderList* list = ListOf(record.role)) list->Add(collider, LayerBitOf(collider, record.body));
    if (record.role == ColliderRole::Crowd) m_crowd.Add(collider);
    if (record.role == ColliderRole::Free) m_freeBodies.AddBody(collider);
    if (BlocksFreeBodies(record.role)) m_freeBodies.AddObstacle(collider);
}

void PhysicsWorld::FindVisitors() {
    m_visits.Begin();
    for (std::size_t i = 0; i < m_triggers.Size(); ++i) {
        Collider& trigger = m_triggers.At(i);
        const std::uint32_t layers = m_settings.Meets(trigger.Owner().Layer()).bits;
        // Bounds and layers narrow the search before the exact overlap test. Scenery and other
        // triggers are not among the movers, so they never count as visitors, and neither does a
        // collider on the trigger's own object.
        ForEachMover(m_triggers.Bounds(i), layers, [&](Collider& visitor, const Convex& volume) {
            if (Overlaps(volume, m_triggers.Volume(i)) && &visitor.Owner() != &trigger.Owner()) {
                m_visits.Add(trigger, visitor);
            }
        });
    }
}

}  // namespace engine
