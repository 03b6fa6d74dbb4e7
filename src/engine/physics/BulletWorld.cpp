/*
 * Sets up a Bullet world and ties colliders to rigid bodies in it. A BulletProxy makes a shape
 * from the collider's volume, describes a body around it and adds that to the world, then takes it
 * out again when destroyed. The body's user pointer leads back to the collider, so the collider
 * must outlive its proxy.
 */
#include "engine/physics/BulletWorld.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr int kPooledContacts = 1024;      // more come from the heap
constexpr float kMinSize = 0.01f;          // metres; things are scaled to nothing as they vanish
constexpr float kMinInertia = 0.05f;       // per unit of mass; slender limbs would whirl and tear their joints
constexpr float kRestSeconds = 0.4f;       // slower than the two speeds below for this long is asleep
constexpr float kRestSpeed = 0.5f;         // metres a second
constexpr float kRestAngularSpeed = 1.5f;  // radians a second

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

std::unique_ptr<btCollisionShape> MakeShape(const Convex& volume) {
    const float radius = std::max(volume.radius, kMinSize);
    switch (volume.kind) {
        case Convex::Kind::Sphere: return std::make_unique<btSphereShape>(radius);
        // Bullet measures a capsule's height between the centers of its two caps, so the radius is
        // not included.
        case Convex::Kind::Capsule: return std::make_unique<btCapsuleShape>(radius, 2 * volume.halfExtents.y);
        case Convex::Kind::Box: break;
    }
    return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.halfExtents, kMinSize)));
}

btRigidBody::btRigidBodyConstructionInfo Describe(const Collider& collider, float mass, btCollisionShape& shape) {
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(mass, inertia);
    // Raises each axis to the floor: a mass of 10 gets at least 0.5. Without mass the floor is 0,
    // and an obstacle's inertia stays zero.
    inertia.setMax(ToBullet(Vec3(mass * kMinInertia)));
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    const Convex volume = collider.Volume();
    info.m_startWorldTransform = ToBullet(volume.center, volume.rotation);
    // Bullet multiplies the values of the two sides. This makes friction their geometric mean, and bounce the body's.
    info.m_friction = std::sqrt(std::max(collider.Friction(), 0.0f));
    info.m_restitution = mass > 0 ? collider.Bounciness() : 1;
    info.m_linearSleepingThreshold = kRestSpeed;
    info.m_angularSleepingThreshold = kRestAngularSpeed;
    return info;
}

}  // namespace

BulletWorld::BulletWorld() : m_configuration(SmallPools()) {
    // This is a global of Bullet's, shared by all its worlds in the process.
    gDeactivationTime = kRestSeconds;
    m_broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&m_filter);
    // Bullet then skips the boxes of inactive bodies at each step, which is why Teleport updates
    // the box itself.
    m_dynamics.setForceUpdateAllAabbs(false);
    m_dynamics.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isObstacle = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    // Each side's mask must include the other's layer, and two obstacles never form a pair.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) && !(isObstacle(a) && isObstacle(b));
}

BulletProxy::BulletProxy(BulletWorld& world, Collider& collider, float mass, LayerMask meets)
    : m_dynamics(world.Dynamics()), m_shape(MakeShape(collider.Volume())), m_body(Describe(collider, mass, *m_shape)) {
    m_body.setUserPointer(&collider);
    const LayerMask own = LayerMask::Of(collider.Owner().Layer());
    m_dynamics.addRigidBody(&m_body, static_cast<int>(own.bits), static_cast<int>(meets.bits));
}

BulletProxy::~BulletProxy() {
    // The world holds a bare pointer to the body, so it must let go before the members are
    // destroyed.
    m_dynamics.removeRigidBody(&m_body);
}

void BulletProxy::Teleport(Vec3 center, Quat rotation) {
    m_body.setCenterOfMassTransform(ToBullet(center, rotation));
    m_dynamics.updateSingleAabb(&m_body);
}

}  // namespace engine
