#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderList.h"
#include "engine/physics/CrowdBodies.h"
#include "engine/physics/FreeBodies.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/TriggerVisits.h"

namespace engine {

/// Every enabled collider of the run, each in the keeping of its `ColliderRole`. Private to the physics module.
///
/// A collider that is switched on gets its role only at the next step: by then its body is enabled too, and whoever
/// took it from a pool has placed and sized it. Until then searches measure it afresh each time.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();
    static bool Exists();

    const PhysicsSettings& Settings() const { return m_settings; }

    /// Takes a collider in, or makes it fresh again.
    void Requeue(Collider& collider);
    /// After a change to its body.
    void Reconsider(Collider& collider);
    void Remove(Collider& collider);
    /// Lets searches see a driven collider's new place before the next step.
    void NoteMoved(Collider& collider);

    void Step();
    void Interpolate(float fraction);

    /// These call `visit(collider, volume)` for those on `layers` whose bounds touch `bounds`.
    template <class Visit>
    void ForEachInCrowd(const WorldBox& bounds, std::uint32_t layers, Visit&& visit) const {
        m_crowd.ForEach(bounds, layers, visit);
    }
    template <class Visit>
    void ForEachObstacle(const WorldBox& bounds, std::uint32_t layers, Visit&& visit) const {
        ForEachFresh(bounds, layers, [&](Collider& collider, const Convex& volume) {
            const ColliderRole role = RoleOf(collider);
            if (role == ColliderRole::Scenery || role == ColliderRole::Driven) visit(collider, volume);
        });
        m_driven.ForEach(bounds, layers, visit);
        m_scenery.ForEach(bounds, layers, visit);
    }
    template <class Visit>
    void ForEachSolid(const WorldBox& bounds, std::uint32_t layers, Visit&& visit) const {
        ForEachFresh(bounds, layers, visit);
        m_scenery.ForEach(bounds, layers, visit);
        ForEachMover(bounds, layers, visit);
    }

private:
    static RigidBody* BodyOf(const Collider& collider);
    static ColliderRole RoleOf(const Collider& collider);
    /// 0 on a body that doesn't collide.
    static std::uint32_t LayerBitOf(const Collider& collider, const RigidBody* body);

    template <class Visit>
    void ForEachFresh(const WorldBox& bounds, std::uint32_t layers, Visit&& visit) const {
        for (Collider* collider : m_fresh) {
            if (!collider || collider->IsTrigger() || !(LayerBitOf(*collider, nullptr) & layers)) continue;
            const Convex volume = collider->Volume();
            if (volume.Bounds().Touches(bounds) && LayerBitOf(*collider, BodyOf(*collider))) visit(*collider, volume);
        }
    }
    template <class Visit>
    void ForEachMover(const WorldBox& bounds, std::uint32_t layers, Visit&& visit) const {
        m_driven.ForEach(bounds, layers, visit);
        m_free.ForEach(bounds, layers, visit);
        m_crowd.ForEach(bounds, layers, visit);
    }

    ColliderList* ListOf(ColliderRole role);
    void FollowObjects(ColliderList& list);
    void Admit(Collider& collider);
    void FindVisitors();

    const PhysicsSettings& m_settings = PhysicsSettings::Current();
    std::vector<Collider*> m_fresh;  // null where one has left again
    ColliderList m_scenery;
    ColliderList m_driven;
    ColliderList m_free;
    ColliderList m_triggers;
    CrowdBodies m_crowd;
    FreeBodies m_freeBodies{m_settings};
    TriggerVisits m_visits;
};

}  // namespace engine
