#pragma once

#include <initializer_list>

#include "engine/physics/ColliderList.h"
#include "engine/physics/CrowdSolver.h"

namespace engine {

class PhysicsSettings;

/// The height-locked spheres: carries their bodies to the `CrowdSolver` and back. A step allocates nothing once the
/// crowd has stopped growing.
class CrowdBodies {
public:
    /// It can be found from the next `Step` on.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Later lists of obstacles win over earlier ones.
    void Step(const PhysicsSettings& settings, std::initializer_list<const ColliderList*> obstacles);
    void Interpolate(float fraction);

    /// Calls `visit(collider, volume)`.
    template <class Visit>
    void ForEach(const WorldBox& bounds, std::uint32_t layers, Visit&& visit) const {
        if (!(layers & m_layers)) return;
        m_solver.ForEachNear(bounds, [&](std::uint32_t index) {
            const CrowdAgent& agent = m_agents[index];
            const Vec3 center = agent.Center();
            if ((agent.layerBit & layers) && bounds.Touches({center - agent.radius, center + agent.radius})) {
                visit(*agent.collider, Convex::Sphere(center, agent.radius));
            }
        });
    }

private:
    CrowdSolver m_solver;
    std::vector<CrowdAgent> m_agents;  // one that was removed keeps its place, without a collider, until the next step
    std::uint32_t m_layers = 0;
};

}  // namespace engine
