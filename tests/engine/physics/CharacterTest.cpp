/*
 * Moves a character capsule against walls and a walking body and checks where it ends up. Walk
 * runs a physics frame before each move, so other bodies advance along with the capsule. The tests
 * rely on 60 frames making one second.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Field.h"

namespace test {
namespace {

using namespace engine;

class Character : public Field {
protected:
    void Walk(Vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames();
            // The extra unit per second downwards keeps the capsule pressed to the ground, which
            // IsGrounded needs.
            m_capsule.Move((velocity - kUp) * kFrame);
        }
    }

    CharacterController& m_capsule =
        *Spawn("{layer: 7, CharacterController: {m_center: [0, 1, 0]}}").GetComponent<CharacterController>();
};

TEST_F(Character, SlidesAlongAWallAndReportsWhatItAchieved) {
    Wall({-5, 1, 1.5f}, {12, 2, 1});
    Wall({5, 1, 1.5f}, {8, 2, 1});  // the seam must not catch it
    Walk({3, 0, 3}, 60);
    // The walls' near face is at z 1 and the capsule stops 0.5 before it, while x gets its full 3
    // across the seam at x 1.
    EXPECT_THAT(m_capsule.Position(), IsNear(Vec3(3, 0, 0.5f), 0.05f));
    EXPECT_THAT(m_capsule.Velocity(), IsNear(Vec3(3, 0, 0), 0.01f));
    EXPECT_TRUE(m_capsule.IsGrounded());

    m_capsule.Move(kUp);
    EXPECT_FALSE(m_capsule.IsGrounded());
}

TEST_F(Character, NeitherSkipsAThinWallNorClimbsALowOne) {
    Wall({0, 0.2f, 3}, {10, 0.4f, 0.02f});
    // One move of 30 units must be stopped by a wall 0.02 thick.
    m_capsule.Move({0, -0.1f, 30});
    Walk({0, 0, 8}, 30);
    EXPECT_THAT(m_capsule.Position(), IsNear(Vec3(0, 0, 2.5f), 0.02f));
}

TEST_F(Character, IsHeldUpButNotPushedByTheCrowd) {
    RigidBody& walker = Walker(0, 3);
    for (int i = 0; i < 100; ++i) {
        // Set anew each frame before Walk runs the physics, so the walker keeps pushing after
        // contact.
        walker.SetVelocity({0, 0, -5});
        Walk(kZero, 1);
    }
    EXPECT_THAT(m_capsule.Position(), IsNear(kZero, 0.001f));
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 0.85f), 0.01f));

    Walk({0, 0, 5}, 30);
    EXPECT_THAT(m_capsule.Position(), IsNear(kZero, 0.01f));
    Walk({0, 0, -6}, 10);
    EXPECT_THAT(m_capsule.Position(), IsNear(Vec3(0, 0, -1), 0.01f));
}

}  // namespace
}  // namespace test
