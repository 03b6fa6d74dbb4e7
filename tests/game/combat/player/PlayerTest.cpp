/*
 * Covers the player's own rules: walking, targeting, firing, damage and shields, death and
 * revival, weapon switches, the tank, the trip to the next world and skin perks. Input comes as
 * touches, taps on named buttons or direct calls on the player; game time then runs for a set span
 * or until a condition holds, and the tests read positions, health and state. Movement and
 * shooting are blocked by tokens, so a block lasts until the same key that added it removes it.
 */
#include "engine/base/Build.h"
#include "framework/core/transitions/ScreenTransitionHandler.h"
#include "game/combat/crowd/CrowdFixture.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/world/worlds/WorldManager.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

class PlayerTest : public CrowdFixture {
protected:
    /// One that the player can't kill in a test's time.
    static Ref<ZombieInfo> PlaceTough(Vec3 position, EZombieType type = EZombieType::NORMAL) {
        const Ref<ZombieInfo> zombie = Place(position, type);
        // Both values change together, so the zombie starts at full health and tests can measure
        // losses against MaxHealth.
        zombie->Health = zombie->MaxHealth = 10000;
        return zombie;
    }
    // The extra 0.05 puts the next hit clearly past the end of the window instead of on its edge.
    void WaitOutImmunity() { Game().Wait(GameParameters().InvicibilityCooldown + 0.05); }
};

TEST_F(PlayerTest, TheStickStartsAndStopsThePlayerWithinAFifthOfASecond) {
    BeginEmptyLevel();
    Game().Press({0.5f, 0.4f});
    // Only x changes, so the drag means straight left and the player must both move and face
    // towards -x.
    Game().MoveTo({0.1f, 0.4f});
    Game().Wait(0.2);
    EXPECT_FLOAT_EQ(Player().GetCurrentSpeed(), Player().Movement().MaxSpeed);
    EXPECT_LT(Player().Position().x, -0.5f);
    EXPECT_LT(Player().CharacterVisual()->Forward().x, -0.9f);

    Game().Release();
    Game().Wait(0.12);
    EXPECT_EQ(Player().GetCurrentSpeed(), 0);
}

TEST_F(PlayerTest, AnAutomaticWalkWaitsOutABlockAndReportsOnce) {
    BeginEmptyLevel();
    int arrivals = 0;
    Player().PreventMove.AddToken(&Crowd());
    // The goal lies 5 units up, which the walk can't reach; arrival counts on the ground plane, as
    // the flattened distance below shows.
    Player().MoveTo({2, 5, 2}, [&] { ++arrivals; });
    Game().Wait(1);
    EXPECT_EQ(arrivals, 0);

    Player().PreventMove.RemoveToken(&Crowd());
    Game().Wait(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Distance(Flat(Player().Position()), {2, 0, 2}), 0.3f);
}

TEST_F(PlayerTest, TargetsTheFourNearestInSightAndSetsOffOnlyCloseBombers) {
    BeginEmptyLevel();
    Player().Teleport({-3.6f, 0, 0});
    PlaceTough({-5.4f, 0, 0});  // behind the wall
    std::vector<Ref<ZombieInfo>> inSight;
    // Seen from x = -3.6 the distances are 6.6, 2.6, 5.6, 3.6 and 4.6, so the nearest four are
    // indexes 1, 3, 4 and 2 and the zombie at 3.0 drops out as fifth. The one behind the wall is
    // only 1.8 away and would come first if sight didn't matter.
    for (const float x : {3.0f, -1.0f, 2.0f, 0.0f, 1.0f}) inSight.push_back(PlaceTough({x, 0, 0}));
    Game().Frames(3);
    EXPECT_THAT(Player().RaycastedZombiesInRange(),
                testing::ElementsAre(inSight[1], inSight[3], inSight[4], inSight[2]));

    // Bomber and boss stand equally close, 0.9 to either side, so only their type can explain the
    // different outcome. With 10000 health the bomber can't simply have been shot.
    const auto bomber = PlaceTough({-3.6f, 0, 0.9f}, EZombieType::KAMIKAZE);
    const auto boss = PlaceTough({-3.6f, 0, -0.9f}, EZombieType::BOSS_FROZEN);
    Game().Frames(1);
    EXPECT_FALSE(ZombieInfo::IsAlive(bomber));
    EXPECT_TRUE(ZombieInfo::IsAlive(boss));
}

TEST_F(PlayerTest, FiresAtItsRateAndMakesUpForShotsThatABlockHeldBack) {
    BeginEmptyLevel();
    Player().PreventShoot.RemoveToken(&Crowd());
    const auto zombie = PlaceTough({0, 0, 3});
    const float perShot = Player().GetBulletDamage() * Player().CurrentWeapon()->DamageFactor();
    const float rate = Player().GetFireRate() * Player().CurrentWeapon()->FireRateFactor();
    // Turns lost health into a number of shots, so the checks below hold for whatever damage and
    // rate the weapon has.
    const auto shotsTaken = [&] { return (zombie->MaxHealth - zombie->Health) / perShot; };

    Game().Wait(2);
    EXPECT_NEAR(shotsTaken(), 2 * rate, 1.5);
    Player().PreventMove.AddToken(&Crowd());
    // Blocking movement also stops the firing. Bullets already in the air need this moment to
    // land, or they would spoil the baseline taken next.
    Game().Wait(0.3);
    const float before = shotsTaken();
    Game().Wait(1);
    EXPECT_EQ(shotsTaken(), before);
    Player().PreventMove.RemoveToken(&Crowd());
    Game().Wait(0.4);
    // At the normal pace 0.4 seconds would bring only 0.4 * rate shots; more than a full second's
    // worth shows that the held shots were caught up.
    EXPECT_GT(shotsTaken() - before, rate);
}

TEST_F(PlayerTest, AHitOpensAWindowAndAShieldTakesOneHit) {
    BeginEmptyLevel();
    Player().TakeDamage(1);
    Player().TakeDamage(1);
    // Health of 999 means that one hit counted; without the window the second would leave 998.
    EXPECT_EQ(Player().Health, 999);

    // The window must be over first, or it would absorb the hit that is meant for the shield.
    WaitOutImmunity();
    Player().ApplyShield();
    Player().TakeDamage(1);
    EXPECT_EQ(Player().Health, 999);
    EXPECT_FALSE(Player().IsShielded);

    Player().ApplyShield();  // while the last one is fading
    WaitOutImmunity();
    // The end of the old shield's fade must not switch off the object that the new shield uses.
    EXPECT_TRUE(Player().Owner().Find("Shield")->IsActive());
}

TEST_F(PlayerTest, RevivesWhereItFellWithAWaveAndRespawnsAtHome) {
    BeginEmptyLevel();
    const Vec3 home = Player().Position();
    Player().Teleport({2, 0, 2});
    const auto near = PlaceTough({-2, 0, 2});
    const auto far = PlaceTough(kField);
    const auto boss = PlaceTough({2, 0, -3}, EZombieType::BOSS);
    Player().TakeDamage(5000);
    AwaitState(EGameState::GAMEOVER);
    Tap("Revive");
    AwaitState(EGameState::INGAME);
    Game().Wait(1.2);
    EXPECT_EQ(Player().Health, Player().MaxHealth);
    EXPECT_LT(Distance(Player().Position(), {2, 0, 2}), 0.2f);
    // The wave kills an ordinary zombie whatever its health, takes half of a boss's maximum, here
    // 5000 of 10000, and leaves one out of its reach untouched.
    EXPECT_FALSE(ZombieInfo::IsAlive(near));
    EXPECT_EQ(far->Health, far->MaxHealth);
    EXPECT_EQ(boss->Health, boss->MaxHealth / 2);

    Player().TakeDamage(5000);
    Tap("BackToBase");
    AwaitState(EGameState::LOBBY);
    EXPECT_LT(Distance(Player().Position(), home), 0.2f);
    // A movement block left over from the death would leave the player stuck in the lobby.
    EXPECT_FALSE(Player().PreventMove.HasToken());
}

TEST_F(PlayerTest, OfTwoQuickSwitchesTheLaterWeaponEndsUpInHand) {
    Boot();
    Player().RequestSwitch(WeaponType::SHOTGUN);
    // Short enough that the second request arrives while the first switch is still under way.
    Game().Wait(0.1);
    Player().RequestSwitch(WeaponType::UZI);
    Game().Wait(1);
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), WeaponType::UZI);
    // The overtaken shotgun must not remain as a second weapon under the player.
    EXPECT_EQ(Player().Owner().GetComponentsInChildren<WeaponBase>().size(), 1u);

    Restart();  // it was never unlocked
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), WeaponType::RIFLE);
}

TEST_F(PlayerTest, TheTankKeepsItsTimeInTheLobbyThenCrushesShootsAndLeaves) {
    Boot({.level = 1});
    Get<LevelLogic>()->SetEnabled(false);
    Player().EquipTank();
    // Longer than the tank lasts in a fight, so it would be gone by now if its time ran in the
    // lobby.
    Game().Wait(GameParameters().TankEquippedDuration + 1);
    ASSERT_TRUE(Player().IsTankEquipped());
    StartLevel();
    // Takes effect when the tank leaves; the slash at the end of the test relies on it.
    Player().RequestSwitch(WeaponType::KATANA);
    // The tank has to absorb this, which the full health after its end confirms.
    Player().TakeDamage(5000);

    const auto inTheWay = PlaceTough(Player().Position() + kForward * 1.4f, EZombieType::BOSS);
    // Standing still beside the tank isn't fatal to the boss; it dies only once the tank drives
    // into it.
    Game().Wait(1.5);
    ASSERT_TRUE(ZombieInfo::IsAlive(inTheWay));
    Player().MoveTo(Player().Position() + kForward);
    Game().Wait(0.5);
    EXPECT_FALSE(ZombieInfo::IsAlive(inTheWay));

    const auto shelled = Place({-3, 0, -3});
    Await(
        "the shell", [&] { return !ZombieInfo::IsAlive(shelled); }, 3);
    Await(
        "the tank's end", [] { return !Player().IsTankEquipped(); }, 20);
    EXPECT_EQ(Player().Health, Player().MaxHealth);
    const auto slashed = Place(Player().Position() + kRight * 1.8f);
    Await(
        "the sword", [&] { return !ZombieInfo::IsAlive(slashed); }, 5);
}

TEST_F(PlayerTest, ATankThatEndsWhileFallingOrReturnsWhileGoingLeavesThePlayerWhole) {
    Boot();
    // Three calls in a row with no time between them: the tank is told to leave before it has
    // landed, then to come back before it has left.
    Player().EquipTank();
    Player().DisableTank();
    Player().EquipTank();
    Game().Wait(1);
    // The character is hidden inside the tank, and must come back visible, at full scale and free
    // to move.
    EXPECT_FALSE(Player().CharacterVisual()->IsActive());
    Player().DisableTank();
    Game().Wait(1);
    EXPECT_TRUE(Player().CharacterVisual()->IsActive());
    EXPECT_EQ(Player().CharacterVisual()->LocalScale(), kOne);
    EXPECT_FALSE(Player().PreventMove.HasToken());
    EXPECT_FALSE(Player().Owner().FindDescendant("Tank"));
}

TEST_F(PlayerTest, TheHelicopterReachesTheNextWorldEvenWhenItsTransitionIsRefused) {
    Boot({.level = 1, .session = {.assetFolders = {Build::SourceFolder() / "tests/assets/three_worlds"}}});
    // The trip takes its destination from here, so it has to be set before the animation starts.
    Get<WorldManager>()->AboutToJoinWorld = Get<WorldManager>()->NextWorldDefinition();
    Player().StartExitWorldAnimation();
    Await("the recap", [] { return IsShowing("WorldRecap"); });
    Game().Wait(2);
    // Occupies the screen with another transition, so that the one the player asks for next is
    // refused and logs one error.
    Get<VeskLib::ScreenTransitionHandler>()->Show(0.1f, 0.1f, 0.1f, kWhite);
    Player().GoToNextWorldFromWorldRecapScreen();
    EXPECT_EQ(Game().TakeErrors().size(), 1u);

    Game().Wait(5);
    EXPECT_EQ(Get<WorldManager>()->GetCurrentWorldIndex(), 1);
    // The character has to hang under the player again after the flight, not stay with the
    // helicopter.
    EXPECT_EQ(Player().CharacterVisual()->Parent().Get(), &Player().Owner());
    EXPECT_TRUE(Player().HealthBar());
    EXPECT_TRUE(playtest::CanTap("Start"));
}

TEST_F(PlayerTest, EachPerkRaisesOnlyItsOwnStats) {
    using enum EPlayerSkinType;
    // Damage, rate, speed and coins are factors on the base value, while health is an amount added
    // to it.
    struct Case {
        EPlayerSkinType skin;
        float damage, rate, speed, coins, health;
    };
    Boot();
    const float damage = Player().GetBulletDamage(), rate = Player().GetFireRate();
    const float speed = Player().Movement().MaxSpeed, health = Player().MaxHealth;
    for (const Case& test : {Case{CYBORG, 1, 1, 1, 1, 1}, Case{PIRATE, 1, 1, 1, 1.1f, 0}, Case{RAMBO, 1.1f, 1, 1, 1, 0},
                             Case{FUTURISTIC_FEMALE, 1, 1, 1.1f, 1, 0}, Case{NINJA, 1, 1.1f, 1, 1, 0},
                             Case{VIP, 1.05f, 1.05f, 1, 1, 0}, Case{LAVA, 1, 1, 1, 1, 0}}) {
        SCOPED_TRACE(EnumName(test.skin));
        // Skins follow one another without a reset, so a perk that lingered would show in the next
        // case: after RAMBO's 1.1 damage, FUTURISTIC_FEMALE expects the plain base again.
        Get<PlayerSkin>()->ApplySkin(test.skin);
        EXPECT_FLOAT_EQ(Player().GetBulletDamage(), damage * test.damage);
        EXPECT_FLOAT_EQ(Player().GetFireRate(), rate * test.rate);
        EXPECT_FLOAT_EQ(Player().Movement().MaxSpeed, speed * test.speed);
        EXPECT_FLOAT_EQ(PlayerSkin::GetCoinMultiplier(), test.coins);
        EXPECT_FLOAT_EQ(Player().Health, health + test.health);
    }
}

}  // namespace
}  // namespace game
