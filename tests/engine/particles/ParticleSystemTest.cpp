/*
 * Runs particle systems from YAML for set times and checks how many particles live, when a system
 * reports its stop, and how particles move, collide and can be changed from outside. The fixture's
 * run owns the spawned objects and advances the clock, so the references returned by Spawn are
 * used only while it lives.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Time.h"
#include "support/TestRun.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystem& Spawn(const std::string& yaml) { return *run.Spawn(yaml).GetComponent<ParticleSystem>(); }

    test::TestRun run;
};

TEST_F(ParticleSystemTest, EmitsWhatItsBurstsAndRatesAskFor) {
    // A life of 8.6 outlasts the second waited, so the count is all that was emitted. Burst cycles
    // go on after the duration has ended, and a loop of 0.4 bursts at 0, 0.4 and 0.8. Fractions
    // are dropped: 21 * 0.5 gives 10. Prewarming starts with the steady number, 0.6 * 8.6 = 5.16.
    const std::pair<const char*, int> cases[] = {
        {"bursts: [{count: 3, cycles: 4, interval: 0.1}], duration: 0.05", 12},
        {"bursts: [{count: 3}], loop: true, duration: 0.4", 9},
        {"bursts: [{count: 3}], delay: 1.5", 0},
        {"rate: 21, duration: 0.5", 10},
        {"rate: 1000, maxParticles: 7", 7},
        {"rate: 10.5, simulationSpeed: 0.5", 5},
        {"rate: 0.6, loop: true, prewarm: true", 5},
        {"rate: 10, playOnEnable: false", 0},
    };
    for (const auto& [settings, expected] : cases) {
        ParticleSystem& system = Spawn(std::string("ParticleSystem: {life: 8.6, ") + settings + "}");
        run.Wait(1);
        EXPECT_EQ(system.ParticleCount(), expected) << settings;
    }
}

TEST_F(ParticleSystemTest, ReportsItsStopOnceWhenTheLastChildParticleHasDied) {
    ParticleSystem& system = Spawn(R"(
        ParticleSystem: {playOnEnable: false, duration: 0.1, life: 0.2, bursts: [{}]}
        children: [{ParticleSystem: {loop: true, life: 0.5, rate: 20}}])");
    int stops = 0;
    system.onStopped.Add(nullptr, [&] { ++stops; });
    run.Wait(0.5f);
    // The child doesn't turn playOnEnable off itself, but it must wait for its parent.
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    run.Wait(1);
    system.Stop();
    run.Wait(0.3f);
    // The parent's own particles died long ago; the child's youngest live up to 0.5 after the stop
    // and hold the report back.
    EXPECT_EQ(stops, 0);
    run.Wait(1);
    EXPECT_EQ(stops, 1);

    system.Play();
    run.Wait(0.1f);
    system.Stop(ParticleStop::StopEmittingAndClear);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ASteeredParticleKeepsWhatWasWrittenToIt) {
    ParticleSystem& system = Spawn("ParticleSystem: {playOnEnable: false, life: 5}");
    system.EmitOne().seed = 250;
    system.EmitOne().seed = 7;
    // The first particle dies within the frame, so the second moves to index 0 and must bring its
    // seed and position along.
    system.Particles()[0].remainingLife = 0.01f;
    system.Particles()[1].position = {1, 2, 3};
    run.Frames();
    ASSERT_EQ(system.ParticleCount(), 1);
    EXPECT_EQ(system.Particles()[0].seed, 7u);
    EXPECT_EQ(system.Particles()[0].position, Vec3(1, 2, 3));
}

TEST_F(ParticleSystemTest, WorldParticlesLeaveATurnedScaledEmitterOnTheirOwnClock) {
    const std::string effect = R"(
        at: [0, 1, 0]
        rotate: 90
        scale: 2
        ParticleSystem: {shape: {kind: Jet, angle: 0}, speed: 3, life: 5, playOnEnable: false, realTime: )";
    ParticleSystem& real = Spawn(effect + "true}");
    ParticleSystem& scaled = Spawn(effect + "false}");
    Time::SetScale(0);
    real.Emit(1);
    scaled.Emit(1);
    // Moved after emitting, so a particle that followed its emitter would end up far from the
    // expected place.
    real.Owner().SetPosition({50, 0, 0});
    run.Wait(1);
    // The scale also multiplies the speed: 3 * 2 for one second is 6, along x because of the turn.
    // With time at scale 0, only the system on real time moves.
    EXPECT_LT(Distance(real.Particles()[0].position, {6, 1, 0}), 0.15f);
    EXPECT_FLOAT_EQ(real.Particles()[0].size, 2);
    EXPECT_EQ(scaled.Particles()[0].position, Vec3(0, 1, 0));
}

TEST_F(ParticleSystemTest, FallingParticlesReportWhereTheyMeetAPlaneAndLeaveTheGamesDiceAlone) {
    ParticleSystem& system = Spawn(R"(
        at: [0, 3, 0]
        ParticleSystem: {bursts: [{count: 5}], speed: [1, 2], gravity: 20, life: 9, dieOnCollision: true,
                         collisionPlanes: [./Floor]}
        children: [{name: Floor, at: [0, -2, 0]}])");
    // A copy of the shared generator: if the simulation drew from the original, the two would
    // differ at the end.
    Generator untouched = Random();
    std::vector<float> heights;
    system.onCollision.Add(nullptr, [&](std::span<const ParticleSystem::Collision> hits) {
        for (const auto& hit : hits) heights.push_back(hit.point.y);
    });
    run.Wait(1);
    EXPECT_EQ(heights.size(), 5u);
    // The floor is at 3 - 2 = 1. Particles arrive at about 9 units a second and overshoot within a
    // step, so the reported point has to be the one on the plane.
    EXPECT_THAT(heights, testing::Each(testing::FloatNear(1, 0.001f)));
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace
