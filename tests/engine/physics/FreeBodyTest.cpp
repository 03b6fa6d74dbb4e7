/*
 * Covers bodies that move freely under gravity, impulses, explosions and joints, up to whole
 * ragdolls. Each test spawns its bodies from YAML or a template, pushes them, lets time pass and
 * compares the outcome with figures worked out by hand. Contacts are observed through a listener
 * component that is added to the body under test.
 */
#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Field.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Listeners.h"

namespace test {
namespace {

using namespace engine;

// Notes the layer of whatever its body touches, in the order of the reports. The type has to be
// registered before a test adds it.
struct ContactLog : Component, ContactListener {
    void OnContact(const Contact& contact) override { layers.push_back(contact.other->Owner().Layer()); }

    std::vector<int> layers;
};

class FreeBodyPhysics : public Field {
protected:
    RigidBody& Thing(const std::string& yaml) { return *Spawn(yaml).GetComponent<RigidBody>(); }
};

TEST_F(FreeBodyPhysics, FallsSleepsWakesAndCanBeFrozen) {
    // The collider's centre is raised by 0.5, which puts the object's position at the bottom of
    // the box, so at rest it is at height 0.
    RigidBody& crate =
        Thing("{layer: 14, at: [0, 2, 0], BoxCollider: {m_center: [0, 0.5, 0]}, RigidBody: {m_mass: 2}}");
    Wait(2);
    EXPECT_THAT(crate.Position(), IsNear(kZero, 0.03f));
    EXPECT_TRUE(crate.IsSleeping());

    crate.AddForce({0, 10, 0}, ForceMode::Impulse);
    // An impulse of 10 on a mass of 2 gives 5 at once, before a step has run. After half a second
    // that is 5 * 0.5 - 9.81 * 0.25 / 2 = 1.27 up.
    EXPECT_EQ(crate.Velocity().y, 5);
    Wait(0.5f);
    EXPECT_NEAR(crate.Position().y, 1.25f, 0.1f);

    crate.SetKinematic(true);
    crate.SetCollides(false);
    crate.Owner().SetPosition({4, -0.5f, 0});
    Wait(0.5f);
    // Half a unit inside the floor, yet exactly in place: neither gravity nor the floor moves it
    // while it is kinematic.
    EXPECT_EQ(crate.Position(), Vec3(4, -0.5f, 0));

    crate.SetKinematic(false);
    Wait(1);
    EXPECT_LT(crate.Position().y, -4) << "without collisions it falls through the floor";
}

TEST_F(FreeBodyPhysics, AnExplosionFadesWithDistanceAndRespectsLocks) {
    const auto blown = [&](float x, const char* locks) {
        RigidBody& body = Thing(fmt::format(
            "{{layer: 16, at: [{}, 5, 0], SphereCollider: {{}}, RigidBody: {{m_useGravity: false, m_locks: {}}}}}", x,
            locks));
        // The last argument lowers the apparent origin of the blast by 5.5. Seen from there, a
        // body at x = 5.5 lies as far up as sideways, so its speed splits evenly between x and y.
        body.AddExplosionForce(300, {0, 5, 0}, 10, 5.5f);
        Steps();
        return body.Velocity();
    };
    const float each = 3 / std::sqrt(2.0f);
    EXPECT_THAT(blown(5.5f, "None"), IsNear(Vec3(each, each, 0), 0.01f));
    // The Y lock drops the upward share and leaves the sideways one as it was; it isn't
    // redirected.
    EXPECT_THAT(blown(-5.5f, "Y"), IsNear(Vec3(-each, 0, 0), 0.01f));
    EXPECT_EQ(blown(11, "None"), kZero);
}

TEST_F(FreeBodyPhysics, AFastBodyHearsOnceOfTheCrowdAndOfTheGround) {
    TypeRegistry::Current().Add<ContactLog>();
    RigidBody& walker = Walker(0, 5);
    RigidBody& grenade = Thing(R"({layer: 17, at: [0, 1.1, 0], SphereCollider: {m_radius: 0.1, m_bounciness: 0.05},
                                   RigidBody: {m_continuous: true}})");
    const ContactLog& log = grenade.Owner().AddComponent<ContactLog>();
    grenade.AddForce({0, 0, 60}, ForceMode::VelocityChange);
    Wait(5);
    // One report for the walker, then one to three for the floor on layer 10, as the grenade may
    // bounce.
    ASSERT_THAT(log.layers, testing::SizeIs(testing::AllOf(testing::Ge(2), testing::Le(4))));
    EXPECT_EQ(log.layers[0], kZombie);
    EXPECT_THAT(std::span(log.layers).subspan(1), testing::Each(10));
    EXPECT_EQ(walker.Position(), Vec3(0, 0, 5));
}

TEST_F(FreeBodyPhysics, ARagdollHoldsTogetherComesToRestAndReturnsWholeFromItsPool) {
    Wall({0, 2, 8}, {30, 4, 1});
    Object& ragdoll = Instantiate(Content::Template("templates/characters/ragdoll_parts"));
    const auto parts = ragdoll.GetComponentsInChildren<RigidBody>();
    const Object& head = *ragdoll.FindDescendant("Head");
    const Vec3 standing = head.Position();
    const Vec3 neck = head.LocalPosition();

    std::vector<Vec3> landings;
    for (const float scale : {1.0f, 2.5f, 1.0f}) {
        ragdoll.SetActive(true);
        // Checked before the new scale is set, so the scale here is still the one of the round
        // before. In the third round the head must stand at 2.5 times its first position.
        EXPECT_THAT(head.Position(), IsNear(standing * ragdoll.LocalScale(), 0.001f));
        ragdoll.SetLocalScale(Vec3(scale));
        for (RigidBody* part : parts) {
            part->AddForce({2, 8, 15}, ForceMode::Impulse);
            part->AddTorque({2, -2, 1}, ForceMode::Impulse);
        }
        Steps(350);
        for (const RigidBody* part : parts) EXPECT_TRUE(part->IsSleeping()) << part->Name() << " at scale " << scale;
        // A local position doesn't grow with the scale, so one tolerance serves all rounds.
        EXPECT_THAT(head.LocalPosition(), IsNear(neck, 0.05f));
        EXPECT_THAT(head.Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.8f * scale)));
        // The wall's near face is at z = 8 - 0.5 = 7.5.
        EXPECT_THAT(head.Position().z, testing::AllOf(testing::Gt(1), testing::Lt(7.5f)));
        landings.push_back(head.Position());
        ragdoll.SetActive(false);
    }
    // Exact equality: the round at scale 2.5 in between must leave no trace in the pooled ragdoll.
    EXPECT_EQ(landings[0], landings[2]);
}

TEST_F(FreeBodyPhysics, ARagdollThatNothingPushesStillFallsOver) {
    for (const float scale : {0.8f, 1.0f, 3.0f}) {
        Object& ragdoll = Instantiate(Content::Template("templates/characters/ragdoll_parts"));
        ragdoll.SetLocalScale(Vec3(scale));
        // The time to fall over grows with the square root of the height, so scale 3 gets 1.2 *
        // 1.73 = 2.08 seconds.
        Wait(1.2f * std::sqrt(scale));
        EXPECT_LT(ragdoll.FindDescendant("Head")->Position().y, 0.5f * scale) << scale;
    }
}

}  // namespace
}  // namespace test
