/*
 * Covers a zombie's record from its first wound until it is released: doomed zombies, kill counts,
 * coins, chained blasts, frost and ragdolls. Most tests place a few zombies around kField at
 * distances chosen to fall inside or outside an effect, hurt or kill them, and then read the
 * records, the save counters and the scene. The checks often read a zombie after its death, which
 * works because a record lingers for a while after it leaves the roster.
 */
#include "CrowdFixture.h"
#include "game/combat/crowd/SMathUtils.h"
#include "game/combat/health/InstancedHealthBar.h"
#include "game/combat/ragdolls/Ragdoll.h"
#include "game/combat/ragdolls/RagdollManager.h"
#include "game/world/pickups/CoinObject.h"
#include "game/world/worlds/WorldManager.h"

namespace game {
namespace {

using namespace engine;
using Shortcuts::GameParameters;
using Shortcuts::Get;
using Shortcuts::SaveData;
using testing::ElementsAre;
using testing::HasSubstr;

using ZombieDamageTest = CrowdFixture;

TEST(SMathUtilsTest, IsSlightlyShortAndKeepsZero) {
    EXPECT_NEAR(SMathUtils::FastInvSqrt(1), 0.99831f, 1e-5f);
    EXPECT_NEAR(SMathUtils::FastInvSqrt(4), 0.49915f, 1e-5f);
    // Ordinary normalising would divide zero by zero here.
    EXPECT_EQ(SMathUtils::FastNormalized(kZero), kZero);
}

TEST_F(ZombieDamageTest, DoomedZombieDiesOnceWhenTheShotLands) {
    BeginEmptyLevel();
    const Ref<ZombieInfo> near = Place(kField), left = Place(kField - kRight * 2.0f),
                          right = Place(kField + kRight * 2.0f);
    EXPECT_EQ(Crowd().FindNearest({kField, 25}), near.Get());

    near->Hurt(near->MaxHealth / 2, &Player());
    EXPECT_EQ(Get<InstancedHealthBar>()->Count(), 1u);
    // Half the health is already gone, so this shot is sure to kill. The zombie is doomed from the
    // launch and no longer offered as a target, but it dies only when Hit reports the landing.
    near->ShotLaunched(near->MaxHealth);
    EXPECT_FALSE(near->IsDead);
    EXPECT_EQ(Crowd().FindNearest({kField, 25}), right.Get()) << "of equals, the later";
    // The second number acts as a squared range. The neighbours are 2 units away, which is 4
    // squared, so 25 takes them in and 3 does not.
    EXPECT_EQ(Crowd().FindNearest({kField, 3}), nullptr);

    near->Hit(&Player());
    // A second landing on a dead zombie must not count another kill.
    near->Hit(&Player());
    EXPECT_EQ(SaveData().KillCount, 1);
    EXPECT_EQ(Get<InstancedHealthBar>()->Count(), 0u);

    // A death without a killer logs an error but still counts towards the level.
    left->Hurt(left->MaxHealth, nullptr);
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("No killer found")));
    EXPECT_EQ(Get<LevelLogic>()->KilledZombies(), 2);
}

TEST_F(ZombieDamageTest, RecordOutlivesItsObjectAndAWalkSurvivesChange) {
    BeginEmptyLevel();
    const Ref<ZombieInfo> first = Place(kField), second = Place(kField + kRight), third = Place(kField - kRight);
    const Ref<Object> body = second->ZombieObject;
    std::vector<ZombieInfo*> visited;
    for (ZombieInfo& zombie : Crowd().Zombies()) {
        visited.push_back(&zombie);
        // Removes a zombie that the walk has not reached yet, so it must be skipped. The call runs
        // again on the next step, when the record is already out, and must then do nothing.
        Crowd().UnregisterZombie(*second);
        // The 300 newcomers of each step must not join the walk under way, and the references held
        // must survive the growth. Two steps add 600, which with the first and third zombies makes
        // the 602 expected at the end.
        for (int i = 0; i < 300; ++i) Place(kField * 2.0f + Vec3(i, 0, visited.size()));
    }
    EXPECT_THAT(visited, ElementsAre(first.Get(), third.Get()));

    // The removed zombie's body has been taken up by one of the newcomers. Anything done to the
    // old record from here on must leave this new owner alone.
    ZombieInfo* heir = Crowd().Find(*body);
    ASSERT_NE(heir, nullptr);
    EXPECT_FALSE(second->Hurt(1e6f, &Player()));
    Crowd().UnregisterZombie(*second);
    EXPECT_TRUE(ZombieInfo::IsAlive(heir));
    // The old record keeps its own last position instead of following the reused body.
    EXPECT_EQ(second->Position(), kField + kRight);
    EXPECT_EQ(SaveData().KillCount, 0);
    EXPECT_THROW(Crowd().RegisterZombie(*body, nullptr, EZombieType::NORMAL), std::invalid_argument);

    Game().Wait(ZombieRoster::kLingerSeconds + 1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Crowd().Zombies().Count(), 602);
}

TEST_F(ZombieDamageTest, BossPaysOnlyOncePerLevel) {
    BeginEmptyLevel();
    SaveData().BossKilledThisLevel = 1;  // in an earlier attempt
    // The saved count of 1 already covers the first boss killed in this attempt, so it pays
    // nothing. The second goes beyond it, pays, and raises the count to 2.
    Kill(*Place(kField, EZombieType::BOSS));
    EXPECT_FALSE(Scenes::FindFirst<CoinObject>());
    Kill(*Place(kField, EZombieType::BOSS));
    EXPECT_TRUE(Scenes::FindFirst<CoinObject>());
    EXPECT_EQ(SaveData().BossKilledThisLevel, 2);
}

TEST_F(ZombieDamageTest, OnABonusLevelEveryKillCountsButOnlyTreasureZombiesPay) {
    int index = 0;
    Boot();
    // Tries one level index after another, with a restart for each, until a bonus level comes up,
    // and gives up at 20.
    while (!Get<LevelLogic>()->IsCurrentLevelBonus()) {
        ASSERT_LT(++index, 20);
        Shortcuts::LevelManager().SetCurrentLevelIndex(index);
        Restart();
    }
    // With a base pay above zero, a missing coin must come from the bonus level's rule and not
    // from an empty reward.
    Crowd().BaseZombieCoin = 1;
    Kill(*Place(kField));
    Kill(*Place(kField, EZombieType::BOSS));
    EXPECT_FALSE(Scenes::FindFirst<CoinObject>());
    Kill(*Place(kField, EZombieType::GOLD));
    EXPECT_TRUE(Scenes::FindFirst<CoinObject>());
    EXPECT_EQ(SaveData().ArenaKillCount, 3);
}

TEST_F(ZombieDamageTest, BlastsChainAndANestedOneSparesNoVictim) {
    BeginEmptyLevel();
    Crowd().BaseZombieHealth = 0.1f;
    const float reach = GameParameters().KamikazeExplosionRadius;
    const Ref<ZombieInfo> bomber = Place(kField, EZombieType::KAMIKAZE);
    const Ref<ZombieInfo> next = Place(kField + kRight * (reach - 0.2f), EZombieType::KAMIKAZE);
    // Out of the first bomber's reach by 2 units but only 2.2 from the second, so its death shows
    // that the blast was passed on.
    const Ref<ZombieInfo> beyond = Place(kField + kRight * (reach + 2));
    // This one dies inside the blast and sets off its own frost burst while the victims are still
    // being dealt with. The ring of twelve checks that none is skipped because of that.
    Place(kField + kForward * 0.8f, EZombieType::FROZEN);
    for (int i = 0; i < 12; ++i) Place(kField + AngleAxis(30.0f * float(i), kUp) * kForward * 1.8f);
    Game().Wait(0.1);

    Kill(*bomber);
    // Of the sixteen placed, fourteen die at once. The second bomber goes off later, between 0.15
    // and 0.25 seconds after the first.
    EXPECT_EQ(Crowd().Zombies().Count(), 2);
    EXPECT_EQ(Get<RagdollManager>()->EnabledRagdolls().size(), 7u);
    Game().Wait(0.15);
    EXPECT_FALSE(next->IsDead);
    Game().Wait(0.1);
    EXPECT_TRUE(next->IsDead && beyond->IsDead);
}

TEST_F(ZombieDamageTest, FrostFadesWithDistanceAndThawsUnlessStunned) {
    BeginEmptyLevel();
    const Ref<ZombieInfo> near = Place(kField + kRight * 0.8f), edge = Place(kField - kRight * 2.8f);
    const Ref<ZombieInfo> far = Place(kField + kForward * 4.0f);
    Kill(*Place(kField, EZombieType::FROZEN));
    EXPECT_FLOAT_EQ(near->FreezePercentage(), 1);
    EXPECT_NEAR(edge->FreezePercentage(), 0.82f, 0.01f);
    EXPECT_EQ(far->FreezePercentage(), 0);

    // The stun of 4 seconds has to outlast the thawing time waited for below, or the first check
    // would fail.
    near->Stun(4);
    Game().Wait(GameParameters().UnfreezeMaxDuration.Value());
    EXPECT_FLOAT_EQ(near->FreezePercentage(), 1);
    EXPECT_EQ(edge->FreezePercentage(), 0);
}

TEST_F(ZombieDamageTest, RagdollsDissolveByTheirWayOfDyingAndTheOldestMakeRoom) {
    BeginEmptyLevel();
    const Ref<ZombieInfo> zombie = Place(Player().Position() + kForward * 3.0f);
    // A reference to the live list, so each later read sees the current ragdolls.
    const auto& out = Get<RagdollManager>()->EnabledRagdolls();
    Ragdoll::Spawn(*zombie, Ragdoll::RagdollMaterial::LIGHTNING);
    Ragdoll::Spawn(*zombie, Ragdoll::RagdollMaterial::FIRE);
    Game().Wait(0.6);
    EXPECT_EQ(out.size(), 1u);
    Game().Wait(1);
    EXPECT_EQ(out.size(), 0u);

    for (int i = 0; i < 25; ++i) Ragdoll::Spawn(*zombie);
    Game().Frames(2);
    // Of 25 ragdolls the oldest seven, 0 to 6, are dissolving and 18 remain.
    EXPECT_TRUE(out[6]->IsDissolving());
    EXPECT_FALSE(out[7]->IsDissolving());
    // Raises the world change event by hand with the current world, so the clean-up is tested
    // without loading anything.
    Get<WorldManager>()->OnLoadNewWorld.Invoke(Get<WorldManager>()->CurrentWorldInstance());
    EXPECT_EQ(out.size(), 0u);
}

}  // namespace
}  // namespace game
