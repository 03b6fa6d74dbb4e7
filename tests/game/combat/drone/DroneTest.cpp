/*
 * Follows the drone through fighting, freezing, shielding, upgrades, loot and repairs. Combat
 * tests write a module into the save before booting, start an empty level, place zombies at fixed
 * spots and wait for the result. DroneManager handles unlocking, swapping and module cards, while
 * the drone's current module is asked for its state. Several tests swap, hide or re-equip at an
 * awkward moment, because that is where a shot, a cooldown or a scale could be left half done.
 */
#include "game/combat/drone/Drone.h"

#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "game/combat/drone/RepairDrone.h"
#include "game/combat/drone/WeaponDroneModule.h"
#include "game/world/hub/MasterPoolReference.h"
#include "support/YardFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using enum EDroneModuleType;

class DroneTest : public YardFixture {
protected:
    void BootWith(EDroneModuleType module) {
        BootYard({.level = 3, .prepare = [module](GameSaveData& save) { save.DroneData = {true, module}; }});
    }
    static DroneManager& Drones() { return *Get<DroneManager>(); }
    static void SpawnMixedCrowd() {
        const EZombieType kinds[] = {EZombieType::NORMAL, EZombieType::FAST, EZombieType::FAT, EZombieType::SPITTER};
        // Fills rows of four, one kind to a column, using whole-number division for the row.
        // Zombie 7 stands at x = 3 - 1.5 = 1.5 and z = 5 + 1 = 6.
        for (int i = 0; i < kCrowd; ++i) Spawn(kinds[i % 4], static_cast<float>(i % 4) - 1.5f, 5.0f + i / 4);
    }
    static constexpr int kCrowd = 12;
};

class AttackingModuleTest : public DroneTest, public testing::WithParamInterface<EDroneModuleType> {};

TEST_P(AttackingModuleTest, ClearsAMixedCrowdAloneAndLeavesNobodyDoomedWhenSwappedMidShot) {
    BootWith(GetParam());
    StartEmptyLevel();
    SpawnMixedCrowd();
    Await(
        "the crowd's end", [] { return Crowd().Zombies().Count() == 0; }, 180);
    EXPECT_EQ(SaveData().DroneKillCount, kCrowd);
    EXPECT_EQ(SaveData().DroneModulesData.at(GetParam()).KillCount, kCrowd);

    const Ref<ZombieInfo> last = SpawnStanding(0, 6);
    // So little health is left that the next shot is bound to be deadly.
    last->Health = 0.01f;
    Await("a deadly shot", [&] { return last->WillDie; });
    // Swaps the module once the zombie is marked as doomed. The promised death must still come,
    // since targeting passes over doomed zombies and this one would otherwise be left standing.
    Drones().EquipModule(SHIELD);
    Game().Wait(4);
    EXPECT_TRUE(last->IsDead);
}

// The shield and the freezer are left out because the test expects the module to make kills. The
// enum name becomes the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(Modules, AttackingModuleTest, testing::Values(RIFLE, GRENADE_LAUNCHER, LASERGUN, TESLA),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(DroneTest, TheFreezerChillsWithoutHurting) {
    BootWith(FREEZER);
    StartEmptyLevel();
    const Ref<ZombieInfo> zombie = SpawnStanding(0, 5);
    Game().Wait(3);
    EXPECT_GT(zombie->FreezePercentage(), 0);
    EXPECT_EQ(zombie->Health, zombie->MaxHealth);
}

TEST_F(DroneTest, AttacksFromADistanceAndStaysOnItsLeash) {
    BootWith(RIFLE);
    StartEmptyLevel();
    const Ref<ZombieInfo> zombie = SpawnStanding(0, 7);
    // Too much health to be killed, so the drone stays in its attack while its distance is
    // measured.
    zombie->Health = zombie->MaxHealth = 1e6f;
    const auto module = Get<Drone>()->CurrentModule().As<WeaponDroneModule>();
    Game().Wait(2);
    EXPECT_EQ(module->State(), EWeaponDroneState::ATTACK);
    EXPECT_NEAR(Length(Flat(Get<Drone>()->Position() - zombie->Position())), 3, 0.2);

    // Puts 13 units between the player and the zombie, which must make the drone give up its
    // target.
    Player().Teleport({0, 0, -6});
    Game().Frames(2);
    EXPECT_EQ(module->State(), EWeaponDroneState::GO_HOME);
    Game().Wait(3);
    EXPECT_EQ(module->State(), EWeaponDroneState::IDLE);
    EXPECT_LT(Distance(Get<Drone>()->Position(), Player().Position()), 3);
}

TEST_F(DroneTest, TheShieldThrowsZombiesBackAndOnlyThenRecharges) {
    BootWith(SHIELD);
    const float cooldown = GameParameters().DroneShieldCooldownUpgradeFormula.Evaluate({{"drone_level", 0}});
    Await("the shield", [] { return Player().IsShielded; });
    StartEmptyLevel();
    // A whole cooldown passes with the shield still up. It must not count towards the next shield,
    // which is why none may appear shortly before a full cooldown has run from the breaking.
    Game().Wait(cooldown);
    StepOn(-8, 3);
    // The second zombie stands 1.8 units to the player's left, and the throw must not carry it
    // past x = -10.5.
    const Ref<ZombieInfo> zombie = Spawn(EZombieType::NORMAL, -8, 5), byTheWall = Spawn(EZombieType::FAST, -9.8f, 3);
    Game().Frames(3);
    const float before = zombie->Position().z;
    Player().DestroyShield();
    Game().Wait(0.2);
    EXPECT_GT(zombie->Position().z, before + 0.5f);
    EXPECT_GT(byTheWall->Position().x, -10.5f);

    Game().Wait(cooldown - 1);
    EXPECT_FALSE(Player().IsShielded);
    Await("the next shield", [] { return Player().IsShielded; });

    Drones().EquipModule(SHIELD);  // swapping is no way round the cooldown
    Game().Wait(3);
    EXPECT_FALSE(Player().IsShielded);
}

TEST_F(DroneTest, CardsRaiseOneLevelAtATimeAndLootNeverExceedsWhatIsMissing) {
    BootYard({.session = {.parameters = {{"DroneCommonModuleUpgradeCost", "[2;3;4]"},
                                         {"DroneRifleFirstLootLevel", "1"},
                                         {"DroneCommonModuleLootMin", "7"}}}});
    const DroneModuleData& rifle = SaveData().DroneModulesData.at(RIFLE);
    EXPECT_EQ(rifle.Quantity, 1);
    // Makes 6 cards. Level 1 costs 2 and leaves 4, which would also pay the 3 for level 2, yet one
    // call raises only one level.
    Drones().IncreaseModuleQuantity(RIFLE, 5);
    EXPECT_EQ(rifle.Level, 1);
    EXPECT_EQ(Drones().GetDroneModuleQuantityRelativeToLevel(RIFLE), 4);

    const DroneModuleLoot loot = Drones().PickDroneModuleLoot();
    EXPECT_EQ(loot.Reward->ModuleType(), RIFLE);
    // All levels together cost 2 + 3 + 4 = 9 and 6 cards are held, so the minimum loot of 7 is cut
    // to 3. Once those are added nothing is missing, and no reward is offered.
    EXPECT_EQ(loot.Quantity, 3);
    Drones().IncreaseModuleQuantity(RIFLE, 3);
    EXPECT_EQ(rifle.Level, 2);
    EXPECT_FALSE(Drones().PickDroneModuleLoot().Reward);

    // The 4 cards left over after level 2 pay for the last level, which is reached by the time the
    // game has restarted.
    Restart();
    EXPECT_TRUE(Drones().IsDroneModuleMaxLevel(RIFLE));
}

TEST_F(DroneTest, ThereIsOneDroneHoweverOftenItIsUnlockedHiddenAndShown) {
    BootYard();
    // Before the unlock, asking for a drone must not produce one.
    Drones().SpawnDrone();
    EXPECT_FALSE(Get<Drone>());
    Drones().UnlockDrone();
    const Ref<Drone> drone = Get<Drone>();
    Game().Frames(2);
    Drones().UnlockDrone();
    Drones().UnspawnDrone();
    // Calls the drone back only 0.1 seconds after hiding it. The same object must return, active
    // and at the template's full scale.
    Game().Wait(0.1);
    Drones().SpawnDrone();
    Game().Wait(1);
    EXPECT_TRUE(Get<Drone>() == drone);
    EXPECT_TRUE(drone->Owner().IsActive());
    EXPECT_EQ(drone->Owner().LocalScale(), Drones().DroneTemplate->Owner().LocalScale());
}

TEST_F(DroneTest, ARepairDroneFliesToItsBarricadeAndMendsIt) {
    BootYard({.level = 3});
    StartEmptyLevel();
    // Damaged one point at a time, just until a repair becomes possible.
    Barricade& barricade = *Get<BarricadeManager>()->Barricades.front();
    while (!barricade.CanBeRepaired()) barricade.TakeDamage(1);
    ReturnToLobby();
    Instantiate(*Get<MasterPoolReference>()->RepairDroneTemplate, Vec3(0, 2, 2), kNoRotation).Setup(barricade);
    // The drone is still on its way after 0.9 seconds, so the barricade must not be mended yet.
    Game().Wait(0.9);
    EXPECT_TRUE(barricade.CanBeRepaired());
    Await("the repair", [&] { return !barricade.CanBeRepaired(); });
}

}  // namespace
}  // namespace game
