/*
 * Drives groups of walkers against walls, a doorway, posts and each other, then checks where they
 * end up. The tests build their scene with the helpers of Field, steer by setting velocities
 * before each step, and compare positions, spacing or speed afterwards. The expected numbers
 * follow from the walker radius of 0.35 and the sizes of the walls.
 */
#include "engine/physics/Field.h"

namespace test {
namespace {

using namespace engine;

class CrowdPhysics : public Field {
protected:
    std::vector<RigidBody*> Block(int count) {
        std::vector<RigidBody*> walkers;
        // Rows of 15 run back from z = -2. Neighbours stand 0.8 apart, more than the 0.7 diameter,
        // so nobody overlaps at the start; the extra 0.001 per index keeps the columns from lining
        // up exactly.
        for (int i = 0; i < count; ++i)
            walkers.push_back(&Walker(i % 15 * 0.8f - 5.6f + i * 1e-3f, -2 - i / 15 * 0.8f));
        return walkers;
    }

    static float MeanSpacing(const std::vector<RigidBody*>& walkers) {
        float sum = 0;
        for (const RigidBody* walker : walkers) {
            // Capped at one diameter, so a distant neighbour can't make up for an overlap
            // elsewhere. The result is therefore at most 1, and 0.9 means that nearest neighbours
            // overlap by a tenth on average.
            float nearest = 2 * kRadius;
            for (const RigidBody* other : walkers) {
                if (other != walker) nearest = std::min(nearest, Distance(walker->Position(), other->Position()));
            }
            sum += nearest;
        }
        return sum / walkers.size() / (2 * kRadius);
    }
};

TEST_F(CrowdPhysics, AJamKeepsItsSpacingStaysOutsideAndRepeatsExactly) {
    std::vector<Vec3> places[2];
    for (auto& result : places) {
        Restart();
        Wall({0, 1, 0}, {60, 2, 0.1f});
        const auto walkers = Block(200);
        March(walkers, {0, 0, 2}, 4, 300);
        EXPECT_GT(MeanSpacing(walkers), 0.9f);
        for (const RigidBody* walker : walkers) {
            result.push_back(walker->Position());
            // The wall's near face is at -0.05, so a walker that just touches it stands at -0.4.
            // The limit leaves 0.05 for the press of the crowd.
            EXPECT_LT(walker->Position().z, -kRadius);
            EXPECT_EQ(walker->Position().y, 0);
            EXPECT_LT(Length(walker->Velocity()), 2) << "the achieved velocity, not the wanted one";
        }
    }
    EXPECT_EQ(places[0], places[1]);
}

TEST_F(CrowdPhysics, PoursThroughANarrowDoorOnceItOpens) {
    Wall({-11, 1, 0}, {20, 2, 0.4f});
    Wall({11, 1, 0}, {20, 2, 0.4f});
    Object& door = Wall({0, 1, 0}, {2, 2, 0.4f});
    const auto walkers = Block(100);
    const auto countInside = [&] {
        return std::ranges::count_if(walkers, [](const RigidBody* walker) { return walker->Position().z > 0; });
    };
    March(walkers, {0, 0, 4}, 3, 200);
    EXPECT_EQ(countInside(), 0);
    door.SetLayer(20);  // blocks only the player
    for (int i = 0; i < 1000; ++i) {
        for (RigidBody* walker : walkers) {
            // Beyond the door the goal jumps from z = 1 to z = 100, so those inside walk on
            // instead of clogging the doorway.
            const Vec3 goal(0, 0, walker->Position().z < 0 ? 1 : 100);
            walker->SetVelocity(Normalized(goal - walker->Position()) * 3.0f);
        }
        Steps();
    }
    EXPECT_EQ(countInside(), 100);
}

TEST_F(CrowdPhysics, NoSpeedGetsThroughAThinWallOrASharpCorner) {
    // Turned 15 degrees towards each other, the walls cross at z = 1 / tan(15°) = 3.73, which
    // gives the limit of 3.7 below.
    Wall({-1, 1, 0}, {0.05f, 2, 12}, 15);
    Wall({1, 1, 0}, {0.05f, 2, 12}, -15);
    for (const float speed : {5.0f, 40.0f, 500.0f}) {
        RigidBody& walker = Walker(0, -2);
        March({&walker}, {0.5f, 0, 1000}, speed, 60);
        EXPECT_LT(walker.Position().z, 3.7f) << speed;
        EXPECT_LT(std::abs(walker.Position().x), 1.5f) << speed;
        walker.Owner().SetActive(false);
    }
}

TEST_F(CrowdPhysics, MembersOnOneSpotPartAndThenStandStill) {
    std::vector<RigidBody*> walkers;
    // With all twelve on one point, their positions offer no direction to part in.
    for (int i = 0; i < 12; ++i) walkers.push_back(&Walker(3, 3));
    Steps(50);
    EXPECT_GT(MeanSpacing(walkers), 0.99f);
    const Vec3 settled = walkers[0]->Position();
    Steps(50);
    EXPECT_THAT(walkers[0]->Position(), IsNear(settled, 0.01f));
}

TEST_F(CrowdPhysics, KinematicAndFrozenMembersBlockWithTheirLiveRadius) {
    RigidBody& post = Walker(0, 0);
    RigidBody& walker = Walker(0, -2);
    post.SetLocks(AxisLocks::All);
    March({&walker, &post}, {0, 0, 5}, 3, 50);
    // Two radii of 0.35 apart. Below, the shrunken post gives 0.35 + 0.1 = 0.45. March sets a
    // velocity on the post as well, and it must not move.
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, -0.7f), 0.01f));

    post.SetLocks(AxisLocks::HeightAndRotation);
    post.SetKinematic(true);
    post.Owner().GetComponent<SphereCollider>()->SetRadius(0.1f);
    March({&walker, &post}, {0, 0, 5}, 3, 50);
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, -0.45f), 0.01f));
    EXPECT_EQ(post.Position(), kZero);
}

TEST_F(CrowdPhysics, InterpolationIsEvenAndLeavesCodeItsRotationAndTeleports) {
    RigidBody& walker = Walker(0, 0);
    walker.SetInterpolated(true);
    walker.SetVelocity({3, 0, 0});
    Frames(5);
    for (int i = 0; i < 12; ++i) {
        const float before = walker.Position().x;
        walker.Owner().SetRotation(Euler(0, i * 10.0f, 0));
        Frames();
        EXPECT_NEAR(walker.Position().x - before, 3 * kFrame, 1e-3f);
        EXPECT_NEAR(ToEuler(walker.Owner().Rotation()).y, i * 10.0f, 0.01f);
    }
    walker.Owner().SetPosition({-20, 0, 5});
    Frames();
    // The velocity of 3 still applies, hence room for a little travel; a blend with the old place
    // would miss by far more.
    EXPECT_THAT(walker.Position(), IsNear(Vec3(-20, 0, 5), 0.07f));
}

}  // namespace
}  // namespace test
