#pragma once

#include <memory>
#include <vector>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/Listeners.h"

// Shows Bullet's types: only for the sources of the physics module.
namespace engine {

class CrowdBodies;
class Joint;
class PhysicsSettings;
class RigidBody;

/// Carries one `RigidBody` to Bullet and back. Bullet's body stands at the collider's centre.
class FreeBody {
public:
    FreeBody(BulletWorld& world, Collider& collider, const PhysicsSettings& settings);
    ~FreeBody();

    Collider& GetCollider() const { return m_collider; }
    RigidBody& Body() const { return m_body; }
    /// The number of its object's ancestors.
    int Depth() const { return m_depth; }
    Convex Volume() const;

    /// The body that its joint has yet to be connected to, if any.
    RigidBody* AwaitedPartner() const;
    void Connect(FreeBody& partner);
    void DisconnectFrom(const FreeBody& partner);

    /// Takes over a pose that code gave the object.
    void AdoptIfMoved();
    /// Hands Bullet what code did to the body; answers whether it is awake.
    bool BeforeStep();
    /// Answers whether it was simulated.
    bool AfterStep(const CrowdBodies& crowd);

    /// Poses the object, unless it already stands where the body came to rest.
    void Show(float fraction);

    bool HasListener() const { return m_hasListener; }
    void Touch(const Contact& contact);
    /// Calls `visit(contact)` for what it touches now and didn't in the step before.
    template <class Visit>
    void ForEachNewContact(Visit&& visit) const {
        for (const Contact& contact : m_contacts) {
            if (!Holds(m_lastContacts, contact.other)) visit(contact);
        }
    }

private:
    static bool Holds(const std::vector<Contact>& contacts, const Ref<Collider>& other);
    void BounceOff(const CrowdBodies& crowd, Convex before);

    btDiscreteDynamicsWorld& m_dynamics;
    Collider& m_collider;
    RigidBody& m_body;
    LayerMask m_meets;
    BulletProxy m_proxy;
    Convex m_local;  // the collider's volume, relative to the object's position and rotation
    Vec3 m_moveFactor{1};
    Vec3 m_turnFactor{1};
    int m_depth = 0;
    bool m_hasListener = false;
    bool m_isShownAtRest = false;

    Ref<Joint> m_joint;
    const FreeBody* m_partner = nullptr;
    std::unique_ptr<btConeTwistConstraint> m_constraint;
    std::vector<Contact> m_contacts;
    std::vector<Contact> m_lastContacts;
};

}  // namespace engine
