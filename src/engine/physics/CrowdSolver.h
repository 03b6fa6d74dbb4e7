#pragma once

#include <vector>

#include "engine/physics/CrowdGrid.h"

namespace engine {

/// Moves circles on a plane so that they neither overlap nor enter obstacles. It corrects positions, not
/// velocities, and an overlap is undone by whoever pressed: so no pressure builds up in a jam, however deep, and
/// nobody is crushed or squeezed through a wall.
class CrowdSolver {
public:
    /// Makes every agent's wanted move, and sorts the agents into the grid there.
    void Begin(std::vector<CrowdAgent>& agents);
    /// Where obstacles can matter in this step.
    WorldBox Reach() const { return m_bounds.Grown(m_maxRadius + m_maxTravel); }
    /// Of obstacles that contradict each other, the one added last wins.
    void AddObstacle(const std::vector<CrowdAgent>& agents, const Convex& obstacle, std::uint32_t layerBit);
    void Solve(std::vector<CrowdAgent>& agents);

    /// Calls `visit(index)` for at least every agent that touched `bounds` after the last solve.
    template <class Visit>
    void ForEachNear(const WorldBox& bounds, Visit&& visit) const {
        ForEachSorted(bounds.Grown(m_maxRadius + m_maxCorrection), visit);
    }

private:
    struct Pair {
        std::uint32_t first, second;
        float distance;    ///< to be kept between the centres
        float firstShare;  ///< of the correction
    };
    /// An obstacle as one agent meets it from where its step began: a line that it may not cross at any speed.
    struct Fence {
        std::uint32_t agent;
        Vec2 normal;
        float room;  ///< metres that the agent may move against the normal
    };

    template <class Visit>
    void ForEachSorted(const WorldBox& bounds, Visit&& visit) const {
        m_grid.ForEachRange({bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z},
                            [&](std::uint32_t first, std::uint32_t last) {
                                for (std::uint32_t i = first; i < last; ++i) visit(i);
                            });
    }
    void FindPairs(const std::vector<CrowdAgent>& agents);
    void PartPairs(std::vector<CrowdAgent>& agents) const;
    void ApplyFences(std::vector<CrowdAgent>& agents) const;
    static float Trespass(const Fence& fence, const CrowdAgent& agent);

    CrowdGrid m_grid;
    std::vector<Pair> m_pairs;
    std::vector<Fence> m_fences;
    WorldBox m_bounds;  // of the centres, where the step began
    float m_maxRadius = 0;
    float m_maxTravel = 0;
    float m_maxCorrection = 0;  // how far any agent ended from where it was sorted
};

}  // namespace engine
