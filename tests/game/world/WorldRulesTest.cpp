/*
 * Checks the worlds by their geometry instead of playing them. In each world it spreads over the
 * floor in steps of the player's size, follows the links between waypoints with casts of a
 * zombie's size, and tries the approaches and shots at the barricades. This is repeated after each
 * section is bought, since a purchase can change what stands in the way. The helpers read the
 * current world from WorldManager, so a world must be switched to, and given time, before they
 * run. A separate test compares the section prices of two variants of one world.
 */
#include <cstdlib>
#include <set>

#include "engine/assets/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/combat/shooters/NPCShooterHolder.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/elevator/Elevator.h"
#include "game/world/navigation/Navigation.h"
#include "game/world/navigation/Room.h"
#include "game/world/navigation/Waypoint.h"
#include "game/world/pickups/TreasureChestObject.h"
#include "game/world/sections/Section.h"
#include "game/world/worlds/WorldLevel.h"
#include "game/world/worlds/WorldManager.h"
#include "support/GameFixture.h"
#include "support/ShippedLevels.h"

namespace game {
namespace {
using namespace engine;
using namespace Shortcuts;

// Layers 12 and 13 stop both kinds of walker, 21 just zombies and 20 just the player. Bullets are
// stopped by 12 alone.
constexpr LayerMask kStopsZombies = LayerMask::Of(12, 13, 21);
constexpr LayerMask kStopsPlayer = LayerMask::Of(12, 13, 20);
constexpr float kZombieRadius = 0.35f;
constexpr float kPlayerRadius = 0.45f;
constexpr float kStep = 0.5f;
constexpr LayerMask kStopsShots = LayerMask::Of(12);
constexpr float kBulletRadius = 0.3f;

Object& World() {
    return Get<WorldManager>()->CurrentWorldInstance()->Owner();
}

/// Whether the place is within `reach` of the bounding box of a collider of the object.
bool Touches(const Object& object, Vec3 place, float reach = 0) {
    return std::ranges::any_of(object.GetComponents<Collider>(), [&](const Ref<Collider>& collider) {
        const Vec3 local = glm::abs(Flat(object.InverseTransformPoint(place) - collider->Center()));
        if (const auto box = collider.As<BoxCollider>())
            return glm::all(glm::lessThanEqual(local, box->Size() / 2.0f + reach));
        const auto sphere = collider.As<SphereCollider>();
        // A collider that is neither box nor sphere counts as a point at its centre, which leaves
        // `reach` as the whole distance allowed.
        return Length(local) <= (sphere ? sphere->Radius() : 0) + reach;
    });
}

bool IsIndoors(Vec3 place) {
    return std::ranges::any_of(Get<Navigation>()->Rooms(), [&](auto& room) { return Touches(room->Owner(), place); });
}

/// The path of what a zombie would walk into; empty when the way is free.
std::string InTheWay(Vec3 from, Vec3 to) {
    CastHit hit[1];
    const int count = Physics::SphereCast(from + kUp, kZombieRadius, to - from, Distance(from, to), kStopsZombies, hit);
    return count > 0 ? hit[0].collider->Owner().Path() : "";
}

/// Where the player can walk from the spawn point and the elevators. It doesn't go on from a place out of doors.
std::vector<Vec3> WalkablePlaces() {
    // The list is both the result and the queue of a breadth-first search. It is read by index
    // because push_back may move its elements.
    std::vector<Vec3> places{Get<WorldManager>()->CurrentWorldInstance()->SpawnTransform()->Position()};
    for (const auto& elevator : World().GetComponentsInChildren<Elevator>()) {
        places.push_back(elevator->Position() - elevator->Owner().Forward() * 2.5f);
    }
    std::set<std::pair<int, int>> seen;
    // A place out of doors ends the search but stays in the list, where CheckInterior finds it.
    // Without this stop, a gap in the walls would let the search run on outside.
    for (std::size_t i = 0; i < places.size() && IsIndoors(places[i]); ++i) {
        for (const Vec3& direction : {kRight, -kRight, kForward, -kForward}) {
            // Snaps any start onto the grid: x = 1.3 is 2.6 steps, one more to the right makes
            // 3.6, rounded to 4, which is 2.0.
            const Vec3 next = glm::round(places[i] / kStep + direction) * kStep;
            Ref<Collider> found[1];
            // A cell is marked before it is tested, so a blocked one isn't tried again from its
            // other neighbours. Whole numbers as keys avoid comparing floats.
            if (!seen.emplace(RoundToInt(next.x / kStep), RoundToInt(next.z / kStep)).second) continue;
            if (Physics::OverlapSphere(next + kUp, kPlayerRadius, kStopsPlayer, found) == 0) places.push_back(next);
        }
    }
    return places;
}

void CheckInterior() {
    const std::vector<Vec3> places = WalkablePlaces();
    // An ASSERT leaves this function at once, so the triggers below aren't checked when a walkable
    // place has no room.
    for (const Vec3& place : places) ASSERT_TRUE(IsIndoors(place)) << "no room at " << place.x << ", " << place.z;
    for (const auto& collider : World().GetComponentsInChildren<Collider>()) {
        if (!collider->IsTrigger() || !collider->IsActiveAndEnabled()) continue;
        // The player's edge touches a trigger before its centre does, so its radius counts as
        // reach.
        const auto isAt = [&](Vec3 place) { return Touches(collider->Owner(), place, kPlayerRadius); };
        EXPECT_TRUE(std::ranges::any_of(places, isAt)) << "the player can't reach " << collider->Owner().Path();
    }
}

void CheckPaths() {
    const Navigation& navigation = *Get<Navigation>();
    for (const Ref<Waypoint>& waypoint : navigation.Waypoints()) {
        SCOPED_TRACE(waypoint->Name());
        EXPECT_TRUE(Touches(waypoint->Room()->Owner(), waypoint->Position()));
        for (const Ref<Waypoint>& other : waypoint->ConnectedWaypoint()) {
            if (!other->IsActiveAndEnabled()) continue;
            // Links must run both ways, or a zombie could walk to a place and find no way back.
            EXPECT_THAT(other->ConnectedWaypoint(), testing::Contains(waypoint)) << other->Name();
            EXPECT_EQ(InTheWay(waypoint->Position(), other->Position()), "") << other->Name();
        }
        // Also between floors: an elevator runs once in a level, which can't end while zombies are stranded.
        for (const Ref<Room>& room : navigation.Rooms()) {
            if (room == waypoint->Room()) continue;
            EXPECT_TRUE(navigation.BakedNavigation().contains({waypoint, room})) << room->Name();
        }
    }
}

/// Whether a bullet from `from` reaches a zombie at `at` before a wall stops it.
bool CanShoot(Vec3 from, Vec3 at) {
    CastHit hit[1];
    // The cast ends where the bullet's edge meets the zombie's: over a distance of 5 it is 5 -
    // 0.35 - 0.3 = 4.35 long.
    const float reach = Distance(from, at) - kZombieRadius - kBulletRadius;
    return Physics::SphereCast(from + kUp, kBulletRadius, at - from, reach, kStopsShots, hit) == 0;
}

/// An attacker stops where it meets the barricade's trigger, and no wall may hide it there from a player who steps to
/// the other side of the opening.
void CheckAttackersCanBeShot(const Barricade& barricade) {
    constexpr float kAtThePlanks = 0.75f;  // from the middle of the opening, outwards
    constexpr float kAside = 1;
    const Object& owner = barricade.Owner();
    for (const auto& collider : owner.GetComponents<Collider>()) {
        const auto trigger = collider.As<BoxCollider>();
        if (!trigger || !trigger->IsTrigger()) continue;
        // This is the furthest to the side that a zombie's centre can be while it still touches
        // the trigger: for a width of 2 it is 1 + 0.35 = 1.35.
        const float end = trigger->Size().x / 2 + kZombieRadius;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 attacker = owner.TransformPoint({trigger->Center().x + side * end, 0, kAtThePlanks});
            // The player stands one unit back from the opening and one to the side away from the
            // attacker, so the shot crosses the opening at a slant.
            const Vec3 player = owner.TransformPoint({-side * kAside, 0, -kAside});
            EXPECT_TRUE(CanShoot(player, attacker)) << "an attacker at " << attacker.x << ", " << attacker.z;
        }
    }
}

/// How far the slowest zombie gets before it is taken for stuck.
float LongestWalk(const WorldDefinition& world) {
    const auto& p = GameParameters();
    const float ordinary =
        std::min<float>({p.NormalZombieSpeed, p.FatZombieSpeed, p.KamikazeZombieSpeed, p.GoldZombieSpeed,
                         p.GemZombieSpeed, p.SpitterZombieSpeed, p.FrozenZombieSpeed});
    const float boss = std::min<float>({p.BossZombieSpeed, p.BossSpitterZombieSpeed, p.BossFrozenZombieSpeed});
    // A boss is given twice the factor of the others, so either group can set the limit. With
    // speeds of 1 and 0.6 and a world maximum of 2 it is 2 * 0.8 * min(10, 12) = 16.
    return world.MaxZombieSpeed * 0.8f * std::min(ordinary * 10, boss * 20);
}

void CheckSpawners(const WorldDefinition& world) {
    const auto spawners = World().GetComponentsInChildren<ZombieSpawner>();
    EXPECT_FALSE(spawners.empty());
    for (const auto& spawner : spawners) {
        const Barricade& barricade = *spawner->GetBarricade();
        SCOPED_TRACE(barricade.Name());
        const Vec3 outside = barricade.OutsideWaypoint()->Position();
        const Vec3 attackPlace = barricade.Position() + barricade.Owner().Forward();
        EXPECT_TRUE(Touches(barricade.Owner(), attackPlace, kZombieRadius));
        EXPECT_FALSE(IsIndoors(attackPlace));
        // `at` throws when the waypoint has no link, so a barricade that leads nowhere fails the
        // test too.
        EXPECT_TRUE(IsIndoors(barricade.OutsideWaypoint()->ConnectedWaypoint().at(0)->Position()));
        CheckAttackersCanBeShot(barricade);
        // Ten picks sample the spawner's points. Each must be more than 10 units off, yet near
        // enough for the slowest zombie to arrive before it is taken for stuck.
        for (int i = 0; i < 10; ++i) {
            const Vec3 start = spawner->PickSpawnPoint();
            ASSERT_GT(Distance(start, attackPlace), 10);
            ASSERT_LT(Distance(start, attackPlace), LongestWalk(world));
            ASSERT_EQ(InTheWay(start, outside), "");
        }
    }
}

/// Ids are keys in saves, which all worlds share.
template <class T>
void CheckIds(const Object& world, std::set<std::string>& taken) {
    // Inactive objects count too, as a section that isn't bought yet has an id as well. An empty
    // id fails before it gets into the set.
    for (const auto& each : world.GetComponentsInChildren<T>(Search::IncludeInactive)) {
        EXPECT_TRUE(!each->UniqueId().empty() && taken.insert(each->UniqueId()).second) << each->Owner().Path();
    }
}

class WorldRules : public GameFixture {
protected:
    /// At every stage of its building.
    void CheckWorld(Ref<WorldDefinition> world) {
        if (world != Get<WorldManager>()->CurrentWorldDefinition()) Get<WorldManager>()->SwitchToNewWorld(world);
        const auto sections = World().GetComponentsInChildren<Section>(Search::IncludeInactive);
        // There is one round more than there are sections: round 0 is the world as it starts, and
        // the purchases add up from round to round.
        for (std::size_t bought = 0; bought <= sections.size(); ++bought) {
            if (bought > 0) sections[bought - 1]->UnlockSection();
            SCOPED_TRACE(bought > 0 ? "with " + sections[bought - 1]->UniqueId() : "at the start");
            Game().Wait(0.6);
            CheckInterior();
            CheckPaths();
            CheckSpawners(*world);
        }
    }

    void PhotographRooms(const std::filesystem::path& stem) {
        for (const Ref<Room>& room : std::vector(Get<Navigation>()->Rooms())) {
            Player().Teleport(room->Position());
            Game().Wait(0.8);
            Game().Shot(stem.string() + " " + room->Name() + ".png");
        }
    }
};

TEST_F(WorldRules, EveryWorldCanBeWalkedAndAttacked) {
    Boot({.level = 4});
    const char* shots = std::getenv("WORLD_SHOTS");
    std::set<std::string> sectionIds, chestIds, guardIds, checked;
    for (const std::string& path : Content::List("worlds")) {
        const Node* place = Content::Document(path).Find("WorldTemplate");
        // Definitions may share a template, which is then checked once. A second pass over it
        // would report its own ids as duplicates.
        if (!place || !checked.insert(place->AsText()).second) continue;
        SCOPED_TRACE(path);
        const Object& source = Content::Template(place->AsText());
        CheckIds<Section>(source, sectionIds);
        CheckIds<TreasureChestObject>(source, chestIds);
        CheckIds<NPCShooterHolder>(source, guardIds);
        CheckWorld(Content::Load<WorldDefinition>(path));
        // By now CheckWorld has bought every section it found, so the pictures show the world at
        // its last stage.
        if (shots) PhotographRooms(shots / std::filesystem::path(path).filename());
    }
    // A template that no world definition uses would go unchecked, so it fails here.
    EXPECT_THAT(checked, testing::IsSupersetOf(Content::List("templates/worlds")));
}

TEST_F(WorldRules, TheSecondWorldAndItsAlternativeCostTheSame) {
    const auto bootAndListPrices = [&](const char* useAlternative) {
        GameSetup setup{.level = test::levels::FirstOfWorld(1)};
        setup.session.parameters = {{"UseBase2Alternative", useAlternative}};
        Boot(setup);
        // The order of the sections may differ between the variants, but a multiset still tells
        // 50, 50, 80 from 50, 80.
        std::multiset<int> prices;
        for (const auto& section : World().GetComponentsInChildren<Section>(Search::IncludeInactive)) {
            prices.insert(section->Cost());
        }
        return std::pair(World().Name(), prices);
    };
    const auto [usual, usualPrices] = bootAndListPrices("false");
    const auto [alternative, alternativePrices] = bootAndListPrices("true");
    // Different names prove that the parameter took effect. Otherwise equal prices would say
    // nothing.
    EXPECT_NE(usual, alternative);
    EXPECT_EQ(usualPrices, alternativePrices);
}

}  // namespace
}  // namespace game
