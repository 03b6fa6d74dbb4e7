/*
 * Checks when trigger volumes report entries, stays and exits, and to whom. A VisitLog on the
 * zone, and in one test also on the visitor, turns the callbacks into a string with one sign per
 * event, so a whole history is compared at once. Take empties the string, which makes each
 * comparison cover only what happened since the last one.
 */
#include "engine/assets/Reflect.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Field.h"
#include "engine/physics/Listeners.h"

namespace test {
namespace {

using namespace engine;

/// Writes + for an entry, = for a stay and - for an exit.
struct VisitLog : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override {
        // Written before the hook runs, so an entry is logged even when the hook throws.
        text += '+';
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { text += '='; }
    void OnTriggerExit(Collider&) override { text += '-'; }
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
    std::function<void(Collider&)> onEnter;
};

class Triggers : public Field {
protected:
    // Has to happen before Zone or a test adds the component.
    Triggers() { TypeRegistry::Current().Add<VisitLog>(); }

    VisitLog& Zone() {
        return Spawn("{layer: 11, BoxCollider: {m_size: [4, 4, 4], m_isTrigger: true}}").AddComponent<VisitLog>();
    }
};

TEST_F(Triggers, EveryKindOfBodyEntersStaysAndLeavesOnBothSides) {
    VisitLog& zone = Zone();
    VisitLog& secondZone = Zone();
    Spawn("{layer: 7, BoxCollider: {}}").SetName("Scenery is not sensed");
    Spawn("{layer: 14, at: [1, 1, 1], SphereCollider: {}, RigidBody: {}}")
        .SetName("Nor is a layer that it doesn't meet");
    for (const char* components : {
             "SphereCollider: {}, RigidBody: {m_locks: HeightAndRotation}",
             "SphereCollider: {}, RigidBody: {m_locks: HeightAndRotation, m_isKinematic: true}",
             "BoxCollider: {}, RigidBody: {m_isKinematic: true}",
             "BoxCollider: {}, RigidBody: {m_useGravity: false}",
             "CharacterController: {}",
         }) {
        Object& visitor = Spawn(fmt::format("{{layer: 7, at: [0, 1.5, 0], {}}}", components));
        VisitLog& own = visitor.AddComponent<VisitLog>();
        Steps(100);  // long enough to fall asleep
        visitor.SetPosition({9, 1.5f, 0});
        Steps(2);
        // 100 steps inside make one entry and 99 stays. The first step outside brings the exit,
        // and the second adds nothing.
        const std::string expected = '+' + std::string(99, '=') + '-';
        EXPECT_EQ(zone.Take(), expected) << components;
        EXPECT_EQ(secondZone.Take(), expected) << components;
        // The visitor is inside two zones at once, so its own log holds each event twice.
        EXPECT_EQ(own.Take(), "++" + std::string(198, '=') + "--") << components;
        Destroy(&visitor);
    }
}

TEST_F(Triggers, SwitchingOffIsSilentAndSwitchingOnEnters) {
    VisitLog& zone = Zone();
    Collider& volume = *zone.Owner().GetComponent<Collider>();
    RigidBody& walker = Walker(0, 0);
    Steps();
    walker.SetKinematic(true);
    Steps();
    // Becoming kinematic while inside is a stay, not a new entry.
    EXPECT_EQ(zone.Take(), "+=");

    volume.SetEnabled(false);
    Steps(2);
    volume.SetEnabled(true);
    Steps();
    // There is no exit for the time spent switched off, but a fresh entry afterwards.
    EXPECT_EQ(zone.Take(), "+");

    walker.Owner().SetActive(false);
    walker.Owner().SetActive(true);
    Steps();
    EXPECT_EQ(zone.Take(), "-+") << "reused by a pool within one step";

    Destroy(&walker.Owner());
    Steps(3);
    // The destroyed walker counts for one more step and then vanishes without an exit.
    EXPECT_EQ(zone.Take(), "=");
}

TEST_F(Triggers, ACallbackMayDeactivateOthersOrThrow) {
    VisitLog& zone = Zone();
    const std::array walkers{&Walker(-1, 0), &Walker(0, 0), &Walker(1, 0)};
    zone.onEnter = [](Collider&) { throw std::runtime_error("broken"); };
    Steps();
    EXPECT_EQ(zone.Take(), "+++");
    // One error for each walker: a throwing callback doesn't keep the others from being delivered.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));

    VisitLog& trap = Zone();
    // Switches off the listener, not its volume, so this log has to stay empty.
    zone.SetEnabled(false);
    trap.onEnter = [&](Collider&) {
        for (RigidBody* walker : walkers) walker->Owner().SetActive(false);
    };
    Steps(2);
    // The first entry deactivates all three walkers, which cancels the two entries still to come.
    EXPECT_EQ(trap.Take(), "+");
    EXPECT_EQ(zone.Take(), "");
}

}  // namespace
}  // namespace test
