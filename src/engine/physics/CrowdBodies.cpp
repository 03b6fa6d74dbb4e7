/*
 * Runs the crowd's part of a physics step. Step drops agents whose collider is gone, reads the
 * bodies into agents, lets the solver sort and move them, and writes places and speeds back.
 * Between steps the agents keep the solver's result for searches, while Interpolate shows
 * in-between poses on the objects. An agent's index in the list and the one in its collider's
 * record must agree, and Step restores this after sorting.
 */
#include "engine/physics/CrowdBodies.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Forced inline: g++ takes a function that only prefetches for one without effects, and drops its calls.
[[gnu::always_inline]] inline void Prefetch(const void* memory, std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    // Runs one cache line past the size, because the memory may begin in the middle of a line.
    for (std::size_t at = 0; at < bytes + kCacheLine; at += kCacheLine) {
        __builtin_prefetch(static_cast<const char*>(memory) + at);
    }
}

/// Calls `visit(agent, index)` for those that have a collider. Agents are sorted by place, so their components lie
/// all over the heap, and a large crowd would spend its step waiting for memory. They are asked for ahead of time:
/// first the collider, then what it points to.
template <class Visit>
void VisitAll(std::vector<CrowdAgent>& agents, Visit visit) {
    constexpr std::size_t kAhead = 6, kTransformBytes = 144;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        if (i + 2 * kAhead < agents.size()) {
            if (const Collider* far = agents[i + 2 * kAhead].collider) Prefetch(far, sizeof(SphereCollider));
            if (Collider* near = agents[i + kAhead].collider) {
                Prefetch(near->Record().body, sizeof(RigidBody));
                Prefetch(&near->Owner(), kTransformBytes);
            }
        }
        if (agents[i].collider) visit(agents[i], static_cast<std::uint32_t>(i));
    }
}

void ReadBody(CrowdAgent& agent, const PhysicsSettings& settings) {
    RigidBody& body = *agent.collider->Record().body;
    const Object& object = body.Owner();
    RigidBody::State& state = body.Simulated();
    if (body.IsKinematic()) {
        state.pose.Reset(object, false);
    } else {
        state.pose.AdoptIfMoved(object);
    }

    const Convex sphere = agent.collider->Volume();
    // The volume is measured at the object's position, so its offset from there is carried over to
    // the simulated one.
    const Vec3 center = state.pose.Position() + sphere.center - object.Position();
    const bool movable = !body.IsKinematic() && !body.IsLocked(AxisLocks::All);
    // Damping shortens the time: at a step of 0.02 s and a damping of 5, a body moves for 0.02 /
    // 1.1 s. A body that cannot move gets 0, and so neither motion nor push.
    const float seconds = movable ? Time::kFixedStep / (1 + body.Damping() * Time::kFixedStep) : 0;
    agent.position = {center.x, center.z};
    agent.height = center.y;
    agent.radius = sphere.radius;
    agent.motion = Vec2(state.velocity.x, state.velocity.z) * seconds;
    agent.mobility = movable ? 1 / body.Mass() : 0;
    agent.maxPush = body.MaxDepenetrationSpeed() * seconds;
    agent.layerBit = LayerMask::Of(object.Layer()).bits;
    agent.collidesWith = settings.Meets(object.Layer()).bits;
}

void WriteBody(const CrowdAgent& agent) {
    RigidBody& body = *agent.collider->Record().body;
    if (body.IsKinematic()) return;
    RigidBody::State& state = body.Simulated();
    const Vec3 moved(agent.position.x - agent.start.x, 0, agent.position.y - agent.start.y);
    // Being pushed gives no speed, or a body that nobody steers would drift for ever.
    state.velocity = ClampLength(moved, Length(agent.motion)) / Time::kFixedStep;
    state.pose.Advance(state.pose.Position() + moved);
    if (!body.IsInterpolated()) state.pose.Show(body.Owner(), 1);
}

}  // namespace

void CrowdBodies::Add(Collider& collider) {
    collider.Record().index = static_cast<std::uint32_t>(m_agents.size());
    collider.Record().body->Simulated().pose.Reset(collider.Owner(), false);
    m_agents.push_back({.collider = &collider});
}

void CrowdBodies::Remove(Collider& collider) {
    // Erasing it here would shift the others away from the indices in their records and in the
    // solver's grid. The blank agent has no layer bit, so ForEach passes over it.
    m_agents[collider.Record().index] = {};
}

void CrowdBodies::Step(const PhysicsSettings& settings, std::initializer_list<const ColliderList*> obstacles) {
    std::erase_if(m_agents, [](const CrowdAgent& agent) { return !agent.collider; });
    m_layers = 0;
    if (m_agents.empty()) return;

    std::uint32_t obstacleLayers = 0;
    VisitAll(m_agents, [&](CrowdAgent& agent, std::uint32_t) {
        ReadBody(agent, settings);
        m_layers |= agent.layerBit;
        obstacleLayers |= agent.collidesWith;
    });
    // This sorts the agents, so it must come before the obstacles, whose fences refer to them by
    // index.
    m_solver.Begin(m_agents);
    // Fences are applied in the order of their making, which gives later lists the last word.
    for (const ColliderList* list : obstacles) {
        list->ForEach(m_solver.Reach(), obstacleLayers, [&](Collider& collider, const Convex& volume) {
            m_solver.AddObstacle(m_agents, volume, list->LayerBit(collider.Record().index));
        });
    }
    m_solver.Solve(m_agents);

    VisitAll(m_agents, [](const CrowdAgent& agent, std::uint32_t index) {
        agent.collider->Record().index = index;
        WriteBody(agent);
    });
}

void CrowdBodies::Interpolate(float fraction) {
    VisitAll(m_agents, [fraction](const CrowdAgent& agent, std::uint32_t) {
        RigidBody& body = *agent.collider->Record().body;
        if (body.IsKinematic() || !body.IsInterpolated()) return;
        BodyPose& pose = body.Simulated().pose;
        if (!pose.AdoptIfMoved(body.Owner())) pose.Show(body.Owner(), fraction);
    });
}

}  // namespace engine
