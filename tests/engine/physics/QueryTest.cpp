/*
 * Checks sweeps between bare shapes first, then overlaps, casts and rays through a spawned world,
 * and last how layer masks are read. The scenes are laid out along z, so expected distances are
 * plain sums of positions and half sizes. Some queries run before a step and others after it,
 * because results must be right both for objects just placed and for those already sorted in.
 */
#include "engine/assets/Reflect.h"
#include "engine/physics/Field.h"
#include "engine/physics/Physics.h"

namespace test {
namespace {

using namespace engine;

class PhysicsQueries : public Field {
protected:
    static constexpr LayerMask kZombies = LayerMask::Of(kZombie);
    static constexpr LayerMask kBoth = LayerMask::Of(kZombie, kObstacle);
};

TEST(ConvexGeometry, SweepsMeetEveryPairOfKindsAtTheRightDistance) {
    const Convex sphere = Convex::Sphere(kZero, 1);
    const Convex upright = Convex::Capsule(kZero, kNoRotation, 0.5f, 4);
    const Convex lying = Convex::Capsule(kZero, Euler(90, 0, 0), 0.5f, 4);
    const Convex box = Convex::Box(kZero, kNoRotation, kOne);
    const Convex diamond = Convex::Box(kZero, Euler(0, 45, 0), kOne);
    const float corner = std::sqrt(2.0f);
    // Each shape is paired with its extent along z. The lying capsule reaches 2, half its height
    // of 4 with the caps included; the box turned by 45 degrees reaches the square root of 2.
    const std::pair<Convex, float> shapes[] = {{sphere, 1}, {upright, 0.5f}, {lying, 2}, {box, 1}, {diamond, corner}};
    for (const auto& [shape, reach] : shapes) {
        // Taken by value, because the target is moved to z = 10 while the table must stay at the
        // origin.
        for (auto [target, targetReach] : shapes) {
            target.center = {0, 0, 10};
            const auto hit = Sweep(shape, kForward, 20, target);
            ASSERT_TRUE(hit);
            // For example, the sphere against the upright box touches after 10 - 1 - 1 = 8.
            EXPECT_NEAR(hit->distance, 10 - reach - targetReach, 0.005f);
            EXPECT_FALSE(Sweep(shape, kForward, hit->distance - 0.05f, target));
            // The diagonal passes the target's centre at 7.07, beyond the largest sum of reaches,
            // 4.
            EXPECT_FALSE(Sweep(shape, Normalized(Vec3(1, 0, 1)), 20, target));
        }
    }
}

TEST_F(PhysicsQueries, AFullBufferKeepsTheNearestInOrder) {
    std::vector<RigidBody*> row;
    for (int i = 0; i < 8; ++i) row.push_back(&Walker(0, 8.0f - i));
    // Nearest of all and on the right layer, but a trigger, so it must not show up in the results.
    Spawn("{layer: 6, at: [0, 1, 0], SphereCollider: {m_isTrigger: true}}");
    Object& wall = Wall({0, 1, 2.5f}, {4, 2, 0.1f});
    for (int step = 0; step < 2; ++step, Steps()) {  // before and after they are sorted into the world
        std::array<Ref<Collider>, 3> found;
        ASSERT_EQ(Physics::OverlapSphere({0, 1, 0}, 20, kZombies, found), 3);
        // The row runs from z = 8 down to 1, so its last members are the nearest.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(&found[i]->Owner(), &row[7 - i]->Owner());
        // The box covers z from 4.8 to 6.2 and meets the walkers at 5 and 6. Turned by 90 degrees
        // it covers 5.4 to 5.6 and fits into the gap of 0.3 between them.
        EXPECT_EQ(Physics::OverlapBox({0, 1, 5.5f}, {0.1f, 1, 0.7f}, kNoRotation, kZombies, found), 2);
        EXPECT_EQ(Physics::OverlapBox({0, 1, 5.5f}, {0.1f, 1, 0.7f}, Euler(0, 90, 0), kZombies, found), 0);

        std::array<CastHit, 3> hits;
        ASSERT_EQ(Physics::SphereCast({0, 1, 0}, 0.15f, kForward, 50, kBoth, hits), 3);
        // 1 - 0.35 - 0.15 = 0.5. The second walker follows at 1.5 and the wall at 2.45 - 0.15 =
        // 2.3, just before the third walker at 2.5.
        EXPECT_NEAR(hits[0].distance, 0.5f, 0.002f);
        EXPECT_EQ(&hits[2].collider->Owner(), &wall);
        EXPECT_EQ(Physics::BoxCast({1, 1, 4}, {1, 5, 0.1f}, kNoRotation, kForward, 1, kBoth, hits), 2);
        EXPECT_EQ(hits[0].distance, 0) << "overlapped from the start";
    }
}

TEST_F(PhysicsQueries, RaysFollowSceneryAndIgnoreWhatTheyStartIn) {
    Object& wall = Wall({0, 1, 5}, {4, 2, 2});
    Walker(0, 0);
    Steps();
    // The ray starts inside the walker, which is ignored, and its direction needn't have length 1.
    const auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 3}, 100, kBoth);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 1, 4), 0.002f));
    EXPECT_THAT(hit->normal, IsNear(-kForward, 0.002f));
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 3.9f}, kBoth));
    EXPECT_FALSE(Physics::Linecast({0, 1, 1}, {0, 1, 1}, kBoth));

    wall.SetPosition({3, 1, 5});
    Steps();
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 9}, kBoth));
    // Doubled in width, the wall spans x from -1 to 7 and crosses the line again.
    wall.SetLocalScale({2, 1, 1});
    Steps();
    EXPECT_TRUE(Physics::Linecast({0, 1, 0}, {0, 1, 9}, kBoth));
}

TEST_F(PhysicsQueries, APooledObjectLeavesAtOnceAndReturnsWhereItIsPut) {
    Object& walker = Walker(0, 0).Owner();
    Walker(5000, -9000);
    Steps();
    std::array<Ref<Collider>, 4> found;
    EXPECT_EQ(Physics::OverlapSphere({5000, 1, -9000}, 1, kZombies, found), 1);
    // No step runs from here on: switching off, switching on and moving must each show in the very
    // next query.
    walker.SetActive(false);
    EXPECT_EQ(Physics::OverlapSphere(kUp, 1, kZombies, found), 0);
    walker.SetActive(true);
    walker.SetPosition({9, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere(kUp, 1, kZombies, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({9, 1, 0}, 1, kZombies, found), 1);
}

TEST_F(PhysicsQueries, MasksAreWrittenWithNamesOrNumbers) {
    EXPECT_EQ(ReadValue<LayerMask>(ParseYaml("[Zombie, 12]", "mask")), kBoth);
    EXPECT_THROW(ReadValue<LayerMask>(ParseYaml("[Zombi]", "mask")), ContentError);
    // Layers run from 0 to 31, one for each bit of the mask.
    EXPECT_THROW(ReadValue<LayerMask>(ParseYaml("[32]", "mask")), ContentError);
}

}  // namespace
}  // namespace test
