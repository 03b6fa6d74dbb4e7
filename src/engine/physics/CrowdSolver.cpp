/*
 * Moves a crowd of spheres over the x-z plane for one step and undoes overlaps by shifting
 * positions. Begin puts agents where they want to be and sorts them, AddObstacle turns nearby
 * obstacles into fences, straight lines that hold an agent back, and Solve alternates between
 * fences and pairs. The three must run in this order on the same list, because fences and pairs
 * hold indices into the sorted agents.
 */
#include "engine/physics/CrowdSolver.h"

#include <limits>

namespace engine {
namespace {

constexpr int kIterations = 4;
constexpr float kPairMargin = 0.1f;       // metres apart at which two may still meet while overlaps are undone
constexpr float kRestingPress = 0.01f;    // metres a step; everyone yields a little, which keeps a jam from shivering
constexpr float kSteepEnough = 0.2f;      // the least sideways share of a normal that is no floor or ceiling
constexpr float kCoincident = 1e-4f;      // metres
constexpr float kGoldenAngle = 2.39996f;  // radians
constexpr std::size_t kPairsPerAgent = 4;

/// Agents on one spot fan out in directions that differ but are the same in every run.
Vec2 Fan(std::uint32_t seed) {
    return {std::cos(seed * kGoldenAngle), std::sin(seed * kGoldenAngle)};
}

float Travel(const CrowdAgent& agent) {
    return Length(agent.motion) + agent.maxPush;
}

// Whoever walks into the other gives way more. With equal masses of 1, one that comes 0.09 m
// closer yields 0.10 against 0.01 for one at rest, and takes 10/11 of the correction.
float Yield(const CrowdAgent& agent, Vec2 towardsOther) {
    return (std::max(glm::dot(agent.motion, towardsOther), 0.0f) + kRestingPress) * agent.mobility;
}

}  // namespace

void CrowdSolver::Begin(std::vector<CrowdAgent>& agents) {
    m_bounds = {Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    m_maxRadius = m_maxTravel = 0;
    for (CrowdAgent& agent : agents) {
        m_bounds = {glm::min(m_bounds.min, agent.Center()), glm::max(m_bounds.max, agent.Center())};
        m_maxRadius = std::max(m_maxRadius, agent.radius);
        m_maxTravel = std::max(m_maxTravel, Travel(agent));
        agent.start = agent.position;
        agent.position += agent.motion;
    }
    m_grid.Sort(agents, 2 * m_maxRadius + kPairMargin);
    m_fences.clear();
    m_fences.reserve(agents.size());
}

void CrowdSolver::AddObstacle(const std::vector<CrowdAgent>& agents, const Convex& obstacle, std::uint32_t layerBit) {
    const WorldBox bounds = obstacle.Bounds();
    if (bounds.max.y < m_bounds.min.y - m_maxRadius || bounds.min.y > m_bounds.max.y + m_maxRadius) return;

    // Agents are sorted by where they want to be, up to one travel from their start, and a fence
    // matters up to one travel from the start; hence twice.
    ForEachSorted(bounds.Grown(m_maxRadius + 2 * m_maxTravel), [&](std::uint32_t index) {
        const CrowdAgent& agent = agents[index];
        if (agent.mobility == 0 || !(agent.collidesWith & layerBit)) return;
        // Measured from the start, so that a fast agent whose goal lies beyond a thin wall is
        // still held on the side it came from.
        const Vec3 start(agent.start.x, agent.height, agent.start.y);
        const Separation gap = Separate(Convex::Sphere(start, agent.radius), obstacle);
        const Vec2 normal(gap.normal.x, gap.normal.z);
        const float steepness = Length(normal);
        if (steepness < kSteepEnough || gap.distance > Travel(agent)) return;
        // Sideways moves close a slanted gap more slowly: 0.3 m at a steepness of 0.6 leaves 0.5 m
        // of room. Negative room pushes out an agent that began inside, by its maximum push at
        // most.
        m_fences.push_back({index, normal / steepness, std::max(gap.distance / steepness, -agent.maxPush)});
    });
}

void CrowdSolver::Solve(std::vector<CrowdAgent>& agents) {
    FindPairs(agents);
    for (int i = 0; i < kIterations; ++i) {
        ApplyFences(agents);
        PartPairs(agents);
    }
    // Obstacles further off than an agent's travel were not looked at, so it must not get there.
    for (CrowdAgent& agent : agents) {
        const Vec2 moved = agent.position - agent.start;
        if (SqrLength(moved) > agent.maxPush * agent.maxPush) {
            agent.position = agent.start + ClampLength(moved, Travel(agent));
        }
    }
    ApplyFences(agents);
    // In a sharp corner one fence can push an agent through another; it then stays where it was.
    for (const Fence& fence : m_fences) {
        CrowdAgent& agent = agents[fence.agent];
        // Room at its lower limit marks an agent that began deep inside; it is left out, as being
        // sent back to its start would keep it there.
        if (fence.room > -agent.maxPush && Trespass(fence, agent) > agent.radius / 2) agent.position = agent.start;
    }

    float sqrCorrection = 0;
    for (const CrowdAgent& agent : agents) {
        // The grid still holds the wanted places, so this is how far a final position can lie from
        // where its agent was sorted.
        sqrCorrection = std::max(sqrCorrection, SqrLength(agent.position - agent.start - agent.motion));
    }
    m_maxCorrection = std::sqrt(sqrCorrection);
}

void CrowdSolver::FindPairs(const std::vector<CrowdAgent>& agents) {
    m_pairs.clear();
    m_pairs.reserve(agents.size() * kPairsPerAgent);
    for (std::uint32_t i = 0; i < agents.size(); ++i) {
        const CrowdAgent& agent = agents[i];
        const float reach = agent.radius + m_maxRadius + kPairMargin;
        m_grid.ForEachRange(
            agent.position - reach, agent.position + reach, [&](std::uint32_t first, std::uint32_t last) {
                for (std::uint32_t j = std::max(first, i + 1); j < last; ++j) {
                    const CrowdAgent& other = agents[j];
                    const float distance = agent.radius + other.radius;
                    const float near = distance + kPairMargin;
                    if (SqrLength(other.position - agent.position) > near * near) continue;
                    if (!(agent.collidesWith & other.layerBit) || std::abs(agent.height - other.height) > distance)
                        continue;

                    // Taken from the starts, because the wanted places may already have passed
                    // each other.
                    const Vec2 apart = other.start - agent.start;
                    const Vec2 direction = apart / std::max(Length(apart), kCoincident);
                    const float ours = Yield(agent, direction);
                    const float total = ours + Yield(other, -direction);
                    // Two agents that cannot be pushed have a total of 0; skipping them also
                    // avoids a division by zero.
                    if (total > 0) m_pairs.push_back({i, j, distance, ours / total});
                }
            });
    }
}

void CrowdSolver::PartPairs(std::vector<CrowdAgent>& agents) const {
    for (const Pair& pair : m_pairs) {
        Vec2& first = agents[pair.first].position;
        Vec2& second = agents[pair.second].position;
        const Vec2 apart = second - first;
        const float sqrDistance = SqrLength(apart);
        if (sqrDistance >= pair.distance * pair.distance) continue;
        const float distance = std::sqrt(sqrDistance);
        // At 0.6 m apart instead of 1 m the correction is 0.4 m; with a first share of 0.75 the
        // two move 0.3 m and 0.1 m.
        const Vec2 correction =
            distance > kCoincident ? apart * (pair.distance / distance - 1) : Fan(pair.second) * pair.distance;
        first -= correction * pair.firstShare;
        second += correction * (1 - pair.firstShare);
    }
}

void CrowdSolver::ApplyFences(std::vector<CrowdAgent>& agents) const {
    for (const Fence& fence : m_fences) {
        CrowdAgent& agent = agents[fence.agent];
        agent.position += fence.normal * std::max(Trespass(fence, agent), 0.0f);
    }
}

float CrowdSolver::Trespass(const Fence& fence, const CrowdAgent& agent) {
    // The advance towards the fence since the start, less the room: 0.5 m with 0.2 m of room is
    // 0.3 m too far. A negative result means there is room left.
    return glm::dot(agent.start - agent.position, fence.normal) - fence.room;
}

}  // namespace engine
