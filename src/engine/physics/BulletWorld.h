#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/Convex.h"
#include "engine/physics/LayerMask.h"

// Shows Bullet's types: only for the sources of the physics module.
namespace engine {

class Collider;

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Bullet's dynamics world, set up to give the same result in every run.
class BulletWorld {
public:
    BulletWorld();

    btDiscreteDynamicsWorld& Dynamics() { return m_dynamics; }

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    PairFilter m_filter;
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_dynamics{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
};

/// A collider's stand-in in the Bullet world, for as long as it exists. Without mass it is an obstacle.
class BulletProxy {
public:
    BulletProxy(BulletWorld& world, Collider& collider, float mass, LayerMask meets);
    ~BulletProxy();
    BulletProxy(const BulletProxy&) = delete;
    BulletProxy& operator=(const BulletProxy&) = delete;

    static Collider& ColliderOf(const btCollisionObject& object) {
        return *static_cast<Collider*>(object.getUserPointer());
    }

    void Teleport(Vec3 center, Quat rotation);
    btRigidBody& Native() { return m_body; }

private:
    btDiscreteDynamicsWorld& m_dynamics;
    std::unique_ptr<btCollisionShape> m_shape;
    btRigidBody m_body;
};

}  // namespace engine
