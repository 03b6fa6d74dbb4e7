/*
 * Plays out zombie behaviour in a running level: breaking in, striking barricades, choosing
 * targets, special attacks, the player's death and revival, and boss weather. Most tests call
 * BeginEmptyLevel, place zombies by hand, push them into a state, and let game time run until a
 * condition holds or a fixed span has passed. As the level sends no zombies of its own, counts and
 * health changes can be traced to what the test placed. The spans and distances follow the game's
 * timing, so a change to clips, speeds or ranges can break a test here.
 */
#include "CrowdFixture.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSettings.h"
#include "framework/core/pools/MasterPool.h"
#include "game/combat/acid/AcidBall.h"
#include "game/combat/acid/AcidPuddle.h"
#include "game/combat/effects/BossVFX.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/hub/MasterPoolReference.h"
#include "game/world/navigation/Waypoint.h"
#include "support/ShippedLevels.h"

namespace game {
namespace {

using namespace engine;
using Shortcuts::GameParameters;
using Shortcuts::Get;
using VeskLib::EGameState;

using CrowdStepTest = CrowdFixture;

TEST_F(CrowdStepTest, EveryKindBreaksInAndFindsThePlayer) {
    BeginEmptyLevel();
    // The player has to outlive the whole crowd for the 20 seconds after the breach, or there
    // would be no living target left to check.
    Player().IsImmortal.AddToken(&Crowd());
    const Ref<ZombieSpawner> spawner = Scenes::FindFirst<ZombieSpawner>();
    for (EZombieType type : EnumValues<EZombieType>()) spawner->SpawnZombie(type);
    for (int i = 0; i < 10; ++i) spawner->SpawnZombie(EZombieType::NORMAL);

    Await(
        "the breach", [] { return Entrance()->IsDestroyed(); }, 60);
    Game().Wait(20);
    for (const ZombieInfo& zombie : Crowd().Zombies()) {
        // A zombie in the middle of a ranged attack is excused from the target check; the rest
        // must have picked the player by now.
        const bool isShooting =
            zombie.ZombieState == ZombieState::SPIT || zombie.ZombieState == ZombieState::COLD_BREATHE;
        EXPECT_TRUE(isShooting || zombie.TargetType == ZombieInfo::ETargetType::PLAYER) << EnumName(zombie.ZombieType);
    }
    // Leaving for the lobby must empty the roster, even with the whole crowd still alive.
    Shortcuts::GameStateManager()->SetState(EGameState::LOBBY);
    AwaitState(EGameState::LOBBY);
    EXPECT_EQ(Crowd().Zombies().Count(), 0);
}

TEST_F(CrowdStepTest, AttackerStrikesAfterItsWindUpAndThenOncePerClip) {
    BeginEmptyLevel();
    const Vec3 outside = Entrance()->OutsideWaypoint()->Position();
    const Ref<ZombieInfo> zombie = &Crowd().SpawnZombie(EZombieType::NORMAL, outside, kNoRotation, Entrance());
    Await("the attack", [&] { return zombie->ZombieState == ZombieState::ATTACK; });
    // Each round is timed from the moment the previous one ended. The first blow is due 1.05
    // seconds after the attack state is seen, the second 2.633 seconds after the first, which is
    // about 3.68 seconds into the attack.
    for (const float expected : {1.05f, 2.633f}) {
        const float health = Entrance()->GetHealthPercent(), start = Time::Now();
        Await("a blow", [&] { return Entrance()->GetHealthPercent() < health; });
        EXPECT_NEAR(Time::Now() - start, expected, 0.06f);
    }
}

// As when a room is bought during a level and its barricades come up among the zombies that were sent elsewhere.
TEST_F(CrowdStepTest, AttackerStrikesTheBarricadeThatHoldsItAndRunsWhenThatBreaks) {
    BeginEmptyLevel({.prepare = [](GameSaveData& save) { save.SectionData["Z1-2"].Unlocked = true; },
                     .session = {.parameters = {{"BarricadeHealthUpgradeValueFormula", "2"}}}});
    const auto named = [](std::string_view name) {
        const auto& all = Get<BarricadeManager>()->Barricades;
        const auto found = std::ranges::find(all, name, [](const Ref<Barricade>& b) { return b->Owner().Name(); });
        return found == all.end() ? Ref<Barricade>() : *found;  // an empty one throws when used
    };
    const Ref<Barricade> sentTo = named("Hall north 2"), met = named("Kitchen north 2");
    // The zombie is assigned to one barricade but stands half a unit in front of another. With the
    // two apart, the test can tell which of them takes the blows.
    const Vec3 atMet = met->Position() + met->Owner().Forward() * 0.5f;
    const Ref<ZombieInfo> zombie = &Crowd().SpawnZombie(EZombieType::NORMAL, atMet, kNoRotation, sentTo.Get());
    Await("the attack", [&] { return zombie->ZombieState == ZombieState::ATTACK; });

    Await("the breach", [&] { return met->IsDestroyed(); });
    // The health percentage is a fraction, so 1 means that no blow went to the assigned barricade.
    EXPECT_EQ(sentTo->GetHealthPercent(), 1);
    EXPECT_EQ(zombie->ZombieState, ZombieState::RUN);
}

TEST_F(CrowdStepTest, ZombieShovedOutOfThePlayersRoomTargetsThePlayerAgainOnItsReturn) {
    BeginEmptyLevel();
    const Vec3 inside = Player().Position() + kRight * 2.0f;
    const Ref<ZombieInfo> zombie = &Crowd().SpawnZombie(EZombieType::NORMAL, inside, kNoRotation, Entrance());
    // The short waits let the simulation run between the moves. Without them it would see only the
    // last position and neither the leaving nor the return.
    Game().Wait(0.1);
    zombie->ZombieObject->SetPosition(kField);
    Game().Wait(0.1);
    // Gives the zombie another goal while it is away, so that the player can be its target at the
    // end only if coming back makes it choose again.
    zombie->SetWaypoint(Entrance()->OutsideWaypoint());
    zombie->ZombieObject->SetPosition(inside);
    Game().Wait(0.1);
    EXPECT_EQ(zombie->Target.Get(), &Player().Owner());
}

TEST_F(CrowdStepTest, ZombiesTurnToFaceTheirTargetFromEverySide) {
    BeginEmptyLevel();
    // The zombies spawn facing forward on a ring around the player, so each needs a different
    // turn. The one at 0 degrees must turn right round, the one at 180 already faces the player,
    // and the one at 200 is only 20 degrees off.
    for (const float angle : {0.0f, 70.0f, 180.0f, 200.0f, 300.0f}) {
        const Ref<ZombieInfo> zombie = Place(Player().Position() + AngleAxis(angle, kUp) * kForward * 2.0f);
        // Without speed they stay on the ring, so only the turning is tested.
        zombie->Speed = 0;
        zombie->ChangeState(ZombieState::RUN);
    }
    Game().Wait(1.5);
    for (const ZombieInfo& zombie : Crowd().Zombies()) {
        EXPECT_LT(Angle(zombie.Rotation() * kForward, Flat(Player().Position() - zombie.Position())), 1);
    }
}

TEST_F(CrowdStepTest, StragglersDieOnlyWhenFewAreLeft) {
    BeginEmptyLevel();
    const Ref<ZombieInfo> boss = Place(kField, EZombieType::BOSS);
    Ref<ZombieInfo> last;
    // Counting from 1 gives nine normal zombies, ten with the boss. At ten, 15 seconds pass
    // without a death.
    for (int i = 1; i < 10; ++i) last = Place(kField + kRight * float(i));
    Crowd().ResetAllZombiesState();  // with nowhere to run to
    Game().Wait(15);
    ASSERT_EQ(Crowd().Zombies().Count(), 10);

    // This kill leaves nine. The eight normal ones are gone 10.1 seconds later, while the boss
    // holds out until some time in the next ten. All ten deaths count as kills, whether dealt by
    // the test or not.
    Kill(*last);
    Game().Wait(10.1);
    EXPECT_EQ(Crowd().Zombies().Count(), 1);
    Game().Wait(10);
    EXPECT_TRUE(boss->IsDead);
    EXPECT_EQ(Get<LevelLogic>()->KilledZombies(), 10);
}

TEST_F(CrowdStepTest, ZombiesFeastOnTheDeadPlayerAndRunAgainAtTheRevival) {
    BeginEmptyLevel();
    const Ref<ZombieInfo> near = Place(Player().Position() + kRight * 1.5f), far = Place(kField);
    Game().Frames(2);
    // Only the flag is set, so the crowd reset is called by hand right after it.
    Player().IsDead = true;
    Crowd().ResetAllZombiesState();
    Game().Wait(2.5);
    EXPECT_EQ(near->ZombieState, ZombieState::FEAST);
    EXPECT_EQ(far->ZombieState, ZombieState::RUN);
    // By now 8.1 seconds have passed since the death, and both the feasting zombie and the distant
    // one have moved on to victory.
    Game().Wait(5.6);
    EXPECT_EQ(near->ZombieState, ZombieState::VICTORY);
    EXPECT_EQ(far->ZombieState, ZombieState::VICTORY);
    // No reset is called this time: the zombies must notice the revival by themselves within 0.05
    // seconds.
    Player().IsDead = false;
    Game().Wait(0.05);
    EXPECT_EQ(far->ZombieState, ZombieState::RUN);
    EXPECT_EQ(far->TimeUntilScream, 0);
}

TEST_F(CrowdStepTest, SpitterBossFiresThreeLinesAndACircle) {
    BeginEmptyLevel();
    const Ref<ZombieInfo> boss = Place(Player().Position() + kForward * 3.5f, EZombieType::BOSS_SPITTER);
    boss->Speed = 0;
    boss->ChangeState(ZombieState::RUN);
    std::vector<std::size_t> balls;
    for (int attack = 1; attack <= 5; ++attack) {
        Await("a volley", [&] { return boss->SpecialAttackOccurence == attack; });
        // The fourth attack gets a longer wait before its balls are counted, so that all six of
        // its circle are out.
        Game().Wait(attack == 4 ? 0.65 : 0.3);
        // Counts the balls present in the scene, not those fired so far. A count of 3 after an
        // earlier volley therefore also shows that the earlier balls are gone. The fifth attack
        // gives 3 again, so the lines resume after the circle.
        balls.push_back(Scenes::FindAll<AcidBall>().size());
    }
    EXPECT_THAT(balls, testing::ElementsAre(3, 3, 3, 6, 3));
}

TEST_F(CrowdStepTest, AcidBurnsOnceASecondUntilItDries) {
    // A puddle life of 2.5 seconds fits three burns, on contact and one and two seconds later,
    // which matches the 3 health lost below.
    BeginEmptyLevel({.session = {.parameters = {{"SpitterPuddleLifeSpan", "2.5"}}}});
    const Vec3 mouth = Player().Position() + kUp * 2.0f;
    VeskLib::MasterPool::SpawnObject(*Get<MasterPoolReference>()->AcidBall, mouth)
        .Setup(nullptr, mouth, Player().Position());
    // The ball is still falling at this point, so there must be no puddle yet.
    Game().Wait(0.45);
    EXPECT_FALSE(Scenes::FindFirst<AcidPuddle>());
    Game().Wait(4);
    EXPECT_EQ(Player().MaxHealth - Player().Health, 3);
    EXPECT_FALSE(Scenes::FindFirst<AcidBall>() || Scenes::FindFirst<AcidPuddle>());
}

TEST_F(CrowdStepTest, ColdBreathChillsItsConeAndHurtsOnlyDuringTheLevel) {
    BeginEmptyLevel();
    const Vec3 stand = Player().Position() - kForward * 3.0f;
    const Ref<ZombieInfo> boss = Place(stand, EZombieType::BOSS_FROZEN);
    // Both zombies are nearer to the boss than the player, who is 3 units ahead of it. One is
    // straight in front; the other is 1.5 to the side and 0.5 forward, about 72 degrees off the
    // boss's facing, and so outside the cone.
    const Ref<ZombieInfo> ahead = Place(stand + kForward), aside = Place(stand + Vec3(1.5f, 0, 0.5f));
    boss->Speed = 0;
    boss->ChangeState(ZombieState::RUN);
    Game().Wait(1.2);
    EXPECT_GT(ahead->FreezePercentage(), 0.9f);
    EXPECT_EQ(aside->FreezePercentage() + boss->FreezePercentage(), 0);
    EXPECT_GT(Player().Movement().FreezePercentage(), 0.4f);
    EXPECT_LT(Player().Health, Player().MaxHealth);

    Shortcuts::GameStateManager()->SetState(EGameState::VICTORY);
    AwaitState(EGameState::VICTORY);
    // Read only once the victory state is reached, so that damage taken during the change does not
    // count.
    const float health = Player().Health;
    Game().Wait(5);
    EXPECT_EQ(Player().Health, health);
}

TEST_F(CrowdStepTest, BossWeatherSurvivesAReviveAndClearsInTheLobby) {
    Boot({.level = test::levels::Boss(1)});
    // Taken before the level starts, as the measure for both the thicker fog and its return to
    // normal.
    const RenderSettings calm = RenderSettings::Current();
    const Object& weather = Scenes::FindFirst<BossVFX>()->Owner();
    Get<LevelLogic>()->SetEnabled(false);
    // Going in, losing and going in again stands for a revive. The weather object must then hold
    // one child and not two, although the level state was entered twice.
    for (EGameState state : {EGameState::INGAME, EGameState::GAMEOVER, EGameState::INGAME}) {
        Shortcuts::GameStateManager()->SetState(state);
        AwaitState(state);
    }
    Game().Wait(1.1);
    EXPECT_EQ(weather.Children().size(), 1u);
    EXPECT_LT(RenderSettings::Current().fogEnd, calm.fogEnd);

    Shortcuts::GameStateManager()->SetState(EGameState::LOBBY);
    AwaitState(EGameState::LOBBY);
    Game().Wait(3.1);
    EXPECT_EQ(weather.Children().size(), 0u);
    EXPECT_NEAR(RenderSettings::Current().fogEnd, calm.fogEnd, 0.5f);
    EXPECT_NEAR(RenderSettings::Current().fogColor.g, calm.fogColor.g, 0.01f);
}

TEST_F(CrowdStepTest, WithoutInstancingEveryKindStillAttacksFeastsAndDies) {
    BeginEmptyLevel();
    // Instancing is switched off during the restart, so that the game comes up without it. The
    // restart also discards what BeginEmptyLevel set up, which is why the steps after it are
    // repeated by hand.
    Game().Restart([&] { Game().Device().info.supportsInstancing = false; });
    Await(
        "the lobby", [] { return playtest::CanTap("Start"); }, 60);
    Shortcuts::Get<LevelLogic>()->SetEnabled(false);
    StartLevel();
    Player().PreventShoot.AddToken(&Crowd());
    Player().Health = Player().MaxHealth = 1000;
    for (const EZombieType type : engine::EnumValues<EZombieType>()) {
        // Spreads the kinds on a ring of 3.5 units around the world origin, 33 degrees apart by
        // enum value: the kind with value 2 stands at 66 degrees.
        const engine::Vec3 place = engine::AngleAxis(33.0f * float(type), engine::kUp) * engine::kForward * 3.5f;
        EXPECT_TRUE(Crowd().SpawnZombie(type, place, engine::kNoRotation, Entrance()).FallbackRenderer);
    }
    Game().Wait(4.5);
    EXPECT_LT(Player().Health, 1000);

    Player().Die();
    Game().Wait(9);
    for (ZombieInfo& zombie : Crowd().Zombies()) EXPECT_EQ(zombie.ZombieState, ZombieState::VICTORY);
    for (ZombieInfo& zombie : Crowd().Zombies()) Kill(zombie);
    EXPECT_EQ(Crowd().Zombies().Count(), 0);
}

TEST_F(CrowdStepTest, AZombieStuckOnItsWayCanBeSlimmedByHalf) {
    BeginEmptyLevel();
    const engine::Ref<ZombieInfo> zombie = Place(kField);
    const float full = zombie->Collider->Radius();
    zombie->AdjustColliderRadius();
    // Standing still, the radius goes halfway from full to half: (1 + 0.5) / 2 = 0.75. Once the
    // body moves at full speed it goes halfway back to full: (0.75 + 1) / 2 = 0.875.
    EXPECT_FLOAT_EQ(zombie->Collider->Radius(), full * 0.75f);
    zombie->Body->SetVelocity(engine::kForward * zombie->Speed);
    zombie->AdjustColliderRadius();
    EXPECT_FLOAT_EQ(zombie->Collider->Radius(), full * 0.875f);
}

}  // namespace
}  // namespace game
