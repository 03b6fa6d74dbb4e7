/*
 * Stages short fights and checks what the player's aim, speed, weapons and clock do in them. The
 * tests share one pattern: start a level, place the player, bring in zombies by hand or through a
 * wave, let game time run, then read the outcome from the player or a manager. Three tests use an
 * empty level, where the zombies are the ones the test puts there; the last runs a real level
 * because it depends on which zombie is the final one.
 */
#include "engine/base/Time.h"
#include "game/combat/crowd/CrowdFixture.h"
#include "game/combat/crowd/ZombieGameLevel.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/combat/weapons/WeaponManager.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

using CloseQuartersTest = CrowdFixture;

TEST_F(CloseQuartersTest, TheAimStaysOnOneOfTheZombiesThatPressOnThePlayer) {
    BeginEmptyLevel();
    Player().Teleport({0, 0, 1});
    // All three stand 2 units away, so distance hardly favours one of them and an aim without
    // memory could flip from frame to frame.
    for (const float angle : {80.0f, -80.0f, 180.0f}) {
        const Vec3 place = Player().Position() + AngleAxis(angle, kUp) * kForward * 2.0f;
        Crowd().SpawnZombie(EZombieType::NORMAL, place, kNoRotation, Entrance());
    }
    Game().Wait(2);
    const Ref<ZombieInfo> target = Player().CurrentInfo();
    ASSERT_TRUE(target);
    for (int frame = 0; frame < 120; ++frame) {
        Game().Frames();
        ASSERT_EQ(Player().CurrentInfo(), target);
    }
}

TEST_F(CloseQuartersTest, FrostSlowsThePlayerUntilItThawsButNotTheTank) {
    BeginEmptyLevel();
    Player().Teleport({-3, 0, 0});
    // The 6-unit walk gives the player a speed for the frost to cut.
    Player().MoveTo({3, 0, 0});
    Game().Wait(0.2);
    Kill(*Place(Player().Position() + kForward * 1.2f, EZombieType::FROZEN));
    Game().Wait(0.1);
    EXPECT_LT(Player().GetCurrentSpeed(), Player().Movement().MaxSpeed / 2);
    Game().Wait(GameParameters().PlayerUnfreezeMaxDuration.Value());
    EXPECT_EQ(Player().Movement().FreezePercentage(), 0);

    Player().EquipTank();
    Kill(*Place(Player().Position() + kForward * 1.2f, EZombieType::FROZEN));
    EXPECT_EQ(Player().Movement().FreezePercentage(), 0);
}

TEST_F(CloseQuartersTest, EveryWeaponChosenAndGildedInTheTankWorksAfterIt) {
    BeginEmptyLevel();
    Player().PreventShoot.RemoveToken(&Crowd());
    Player().Teleport({0, 0, 0});
    for (const WeaponType type : EnumValues<WeaponType>()) {
        SCOPED_TRACE(EnumName(type));
        Player().EquipTank();
        Game().Wait(0.4);
        // The switch, the upgrade and the gilding all happen while the tank is on, so the weapon
        // has to take them over once the tank goes.
        Player().RequestSwitch(type);
        Game().Wait(0.3);
        Get<WeaponManager>()->UpgradeWeapon(type);
        Get<WeaponManager>()->GoldenUpWeapon(type);
        Player().DisableTank();
        Game().Wait(0.5);

        const WeaponBase& weapon = *Player().CurrentWeapon();
        // One upgrade from level 0 gives level 1, and gilding must add no damage of its own.
        EXPECT_FLOAT_EQ(weapon.DamageFactor(), weapon.GetDamageForLevel(1));
        EXPECT_EQ(weapon.Owner().LocalScale(), Get<WeaponManager>()->GetWeaponTemplate(type).Owner().LocalScale());
        const Ref<ZombieInfo> zombie = Place(Player().Position() + kForward * 2.5f);
        Await("the kill", [&] { return zombie->IsDead; });
    }
}

TEST_F(CloseQuartersTest, TheLastZombieCarriesGemsAndItsDeathSlowsTimeForAPlayerNearlyDead) {
    Boot({.level = 1});
    LevelManager().CurrentLevel().As<ZombieGameLevel>()->ZombieSpawnInfos = {{.Amount = 2}};
    Player().PreventShoot.AddToken(&Crowd());
    StartLevel();
    const auto killNext = [&] {
        Await(
            "a zombie", [] { return Crowd().Zombies().Count() > 0; }, 60);
        ZombieInfo& zombie = *Crowd().Zombies().begin();
        zombie.ZombieObject->SetPosition(Player().Position() + kForward * 3.0f);
        // Set before both kills, so that being the last zombie is the only difference between
        // them.
        Player().Health = 1;
        zombie.Hurt(zombie.MaxHealth, &Player());
        Game().Wait(0.2);
        return zombie.Gems;
    };
    EXPECT_EQ(killNext(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GE(killNext(), GameParameters().LastZombieGemAmountMin.Value());
    EXPECT_LT(Time::Scale(), 0.5f);
    EXPECT_EQ(State(), EGameState::VICTORY);
    Game().Wait(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GE(Gems(), GameParameters().LastZombieGemAmountMin.Value());
}

}  // namespace
}  // namespace game
