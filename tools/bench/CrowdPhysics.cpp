/*
 * Times the jam on the engine's own physics. Walls and walkers are built from the Jam's lists,
 * pressed together untimed, and then stepped in timed batches while calls to operator new are
 * counted. The final positions go to Jam::Report.
 */
#include "Allocations.h"
#include "Jam.h"
#include "engine/base/Build.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"

namespace bench {
namespace {

using namespace engine;

Object& Place(const char* layer, Vec3 position) {
    Object& object = Object::Create(layer);
    object.SetLayer(PhysicsSettings::Current().Layer(layer));
    object.SetPosition(position);
    return object;
}

/// Steering, one fixed step and one frame of an engine that holds nothing but the jam.
void CrowdPhysics(benchmark::State& state) {
    const Device device;
    Runtime runtime({}, {.assetFolders = {Build::SourceFolder() / "assets"}});
    const Jam jam(state);
    for (const Jam::Wall& wall : jam.walls)
        Place("Obstacle", wall.center).AddComponent<BoxCollider>().SetSize(wall.size);
    std::vector<RigidBody*> bodies;
    for (const Vec3& start : jam.starts) {
        Object& walker = Place("Zombie", start);
        auto& sphere = walker.AddComponent<SphereCollider>();
        sphere.SetRadius(Jam::kRadius);
        // Lifts the sphere to the height of the wall centres, while the walker's own position
        // stays on the ground.
        sphere.SetCenter(kUp);
        bodies.emplace_back(&walker.AddComponent<RigidBody>())->SetLocks(AxisLocks::HeightAndRotation);
    }

    const auto step = [&] {
        // Contacts slow the walkers, so the push is renewed before every step. Body i matches
        // velocity i because the bodies were made in the order of the starts.
        for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetVelocity(jam.velocities[i]);
        runtime.Frame(Time::kFixedStep);
    };
    for (int i = 0; i < jam.settlingSteps; ++i) step();
    std::size_t allocations = 0;
    while (state.KeepRunningBatch(Jam::kBatch)) {
        const std::size_t before = AllocationCount();
        for (int i = 0; i < Jam::kBatch; ++i) step();
        // Summing differences keeps setup and settling out of the count, which is a total over all
        // timed batches.
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);

    std::vector<Vec3> places;
    for (const RigidBody* body : bodies) places.push_back(body->Position());
    Jam::Report(state, places);
}

BENCHMARK(CrowdPhysics)->Name("crowd_physics")->Apply(Jam::Configure)->Arg(10000);

}  // namespace
}  // namespace bench
