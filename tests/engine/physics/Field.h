/*
 * Gives physics tests a floor and short ways to place walls and walkers and to advance the world
 * step by step. A test derives from Field, spawns what it needs, moves it with Steps or March, and
 * compares positions with IsNear.
 */
#pragma once

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/TestRun.h"

namespace test {

/// A run with a floor at height 0, on the shipped layers.
class Field : public testing::Test, public TestRun {
protected:
    // These repeat the layer numbers and the radius written in the YAML of Wall and Walker, so
    // both places must change together.
    static constexpr int kZombie = 6;
    static constexpr int kObstacle = 12;
    static constexpr float kRadius = 0.35f;

    Field() { Spawn("{layer: 10, at: [0, -1, 0], BoxCollider: {m_size: [200, 2, 200]}}"); }

    void Steps(int count = 1) {
        // Each frame lasts exactly one fixed step, so counts in the tests are physics steps.
        for (int i = 0; i < count; ++i) Runtime().Frame(engine::Time::kFixedStep);
    }

    // Takes the centre and the full size: a wall 2 high needs y = 1 to stand on the floor.
    engine::Object& Wall(engine::Vec3 at, engine::Vec3 size, float turn = 0) {
        return Spawn(fmt::format("{{layer: 12, at: [{}, {}, {}], rotate: {}, BoxCollider: {{m_size: [{}, {}, {}]}}}}",
                                 at.x, at.y, at.z, turn, size.x, size.y, size.z));
    }

    // The sphere's centre is 1 above the object's position, so the position stays at height 0
    // while queries have to aim at y = 1.
    engine::RigidBody& Walker(float x, float z) {
        engine::Object& walker = Spawn(R"({layer: 6, SphereCollider: {m_radius: 0.35, m_center: [0, 1, 0]},
                                           RigidBody: {m_locks: HeightAndRotation, m_interpolate: false}})");
        walker.SetPosition({x, 0, z});
        return *walker.GetComponent<engine::RigidBody>();
    }

    /// Steers the walkers at a point, as a game would, for so many steps.
    void March(const std::vector<engine::RigidBody*>& walkers, engine::Vec3 goal, float speed, int steps) {
        for (int i = 0; i < steps; ++i) {
            // Aimed afresh before each step, since the last one may have pushed the walker aside.
            for (auto* walker : walkers) walker->SetVelocity(engine::Normalized(goal - walker->Position()) * speed);
            Steps();
        }
    }
};

// Compares the straight distance, not each axis, and accepts a distance equal to the tolerance.
MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return engine::Distance(arg, expected) <= tolerance;
}

}  // namespace test
