/*
 * Runs the jam directly on a Bullet world, without the engine's scene or runtime. The bodies
 * start, steer and settle by the same lists and step count as in the engine's physics benchmark,
 * so that their times and Jam::Report counters can be compared.
 */
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "Jam.h"
#include "engine/base/Time.h"

namespace bench {
namespace {

using engine::Vec3;

btVector3 Native(Vec3 v) {
    return {v.x, v.y, v.z};
}

/// The yardstick: the same jam as plain Bullet rigid bodies, with Bullet's default settings.
void CrowdReference(benchmark::State& state) {
    const Jam jam(state);
    btSphereShape sphere(Jam::kRadius);
    // Bullet keeps pointers to shapes and bodies. A deque doesn't move its elements as it grows,
    // and these are declared before the world so that they outlive it.
    std::deque<btBoxShape> boxes;
    std::deque<btRigidBody> walls;
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, 0, 0});

    for (const Jam::Wall& wall : jam.walls) {
        // A mass of 0 makes the body static, and btBoxShape takes half extents, hence the
        // division.
        btRigidBody& body = walls.emplace_back(0, nullptr, &boxes.emplace_back(Native(wall.size / 2.0f)));
        body.getWorldTransform().setOrigin(Native(wall.center));
        world.addRigidBody(&body);
    }
    for (const Vec3& start : jam.starts) {
        btRigidBody& body = bodies.emplace_back(1, nullptr, &sphere);
        body.getWorldTransform().setOrigin(Native(start + engine::kUp));
        body.setLinearFactor({1, 0, 1});
        body.setAngularFactor(0);
        // Otherwise jammed bodies could fall asleep and drop out of the work being timed.
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
    }

    const auto step = [&] {
        for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i].setLinearVelocity(Native(jam.velocities[i]));
        // With 0 substeps allowed, Bullet takes exactly one step of the given length and doesn't
        // interpolate.
        world.stepSimulation(engine::Time::kFixedStep, 0);
    };
    for (int i = 0; i < jam.settlingSteps; ++i) step();
    while (state.KeepRunningBatch(Jam::kBatch)) {
        for (int i = 0; i < Jam::kBatch; ++i) step();
    }

    std::vector<Vec3> places;
    for (const btRigidBody& body : bodies) {
        places.emplace_back(body.getCenterOfMassPosition().x(), 0, body.getCenterOfMassPosition().z());
    }
    Jam::Report(state, places);
}

BENCHMARK(CrowdReference)->Name("crowd_reference")->Apply(Jam::Configure);

}  // namespace
}  // namespace bench
