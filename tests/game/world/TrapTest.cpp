/*
 * Takes traps through their states, from ready through a delay to the strike and the rest, with
 * zombies placed on them or beside them. A trap is bought in the lobby before the level starts,
 * and the tests then wait for its state. How often it struck is worked out from the health that a
 * zombie has left.
 */
#include "game/world/traps/FireTrap.h"
#include "game/world/traps/SpikeTrap.h"
#include "support/YardFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using enum Trap::TrapState;

class TrapTest : public YardFixture {
protected:
    // Boots the yard and buys the spikes, then steps off their place. Upgrade level 4 makes the
    // cooldown factor 1 - 4 * 0.05 = 0.8, so 10 s become 8 s.
    void BuildSpikes() {
        BootYard({.level = 3,
                  .coins = 30,
                  .prepare = [](GameSaveData& save) { save.UpgradeLevels[EUpgradeType::TRAP] = 4; },
                  .session = {.parameters = {{"SpikeTrapFirstWorld", "0"},
                                             {"FireTrapFirstWorld", "0"},
                                             {"SpikeTrapCooldown", "10"},
                                             {"FireTrapDuration", "4.5"},
                                             {"TrapsCooldownUpgradeValueFormula", "1-[level]*0.05"}}}});
        StepOn(0, 6);
        Tap("BuySpikes");
        StepOn(0, 2);
    }
    void AwaitTrap(Trap::TrapState state) {
        Await("the trap", [=] { return InWorld<Trap>()->State() == state; });
    }
    // The zombie has enough health to outlive several blows, so their number can be told from what
    // is left.
    static Ref<ZombieInfo> SpawnTough() {
        const Ref<ZombieInfo> zombie = SpawnStanding(-0.5f, 6);
        zombie->Health = zombie->MaxHealth = 1000;
        return zombie;
    }
};

TEST_F(TrapTest, SpikesStrikeOnceWhoeverIsStillThereAndThenRest) {
    BuildSpikes();
    StartEmptyLevel();
    const Ref<ZombieInfo> passer = SpawnStanding(0, 6);
    AwaitTrap(ABOUT_TO_ACTIVATE);
    Crowd().UnregisterZombie(*passer);
    // With its target gone before the strike, the trap goes back to READY without a cooldown.
    Game().Wait(GameParameters().SpikeTrapActivationDelay + 0.1);
    EXPECT_EQ(InWorld<Trap>()->State(), READY);

    const Ref<ZombieInfo> tough = SpawnTough(), weak = SpawnStanding(0.5f, 6), beside = SpawnStanding(2.5f, 6);
    AwaitTrap(COOLING_DOWN);
    // 7.5 s lie inside the rest of 8 s, so a second blow that came too early would show here.
    Game().Wait(7.5);
    EXPECT_TRUE(weak->IsDead);
    EXPECT_EQ(SaveData().TrapKillCount, 1);
    EXPECT_EQ(beside->Health, beside->MaxHealth);
    const float blow = Crowd().BaseZombieHealth * GameParameters().SpikeTrapDamageFactor;
    EXPECT_FLOAT_EQ(tough->Health, 1000 - blow);

    Game().Wait(0.7 + GameParameters().SpikeTrapActivationDelay);  // the upgrades have cut the rest to 8 s
    EXPECT_FLOAT_EQ(tough->Health, 1000 - 2 * blow);
}

TEST_F(TrapTest, FireBurnsOnceASecondAndTheLobbyPutsItOut) {
    BuildSpikes();
    StepOn(0, 6);
    Tap("BuyFire");
    StepOn(0, 2);
    ASSERT_FALSE(InWorld<SpikeTrap>());
    StartEmptyLevel();
    const Ref<ZombieInfo> tough = SpawnTough();
    AwaitTrap(COOLING_DOWN);
    const float burn = Crowd().BaseZombieHealth * GameParameters().FireTrapDamageFactorPerSecond;
    // A duration of 4.5 s gives five whole burns, not four and a half times the damage of one.
    EXPECT_NEAR(tough->Health, 1000 - 5 * burn, 0.01);

    AwaitTrap(ACTIVATED);
    Crowd().UnregisterZombie(*tough);
    ReturnToLobby();
    Game().Wait(5);
    EXPECT_EQ(InWorld<Trap>()->State(), READY);

    Restart();
    EXPECT_TRUE(InWorld<FireTrap>());
}

}  // namespace
}  // namespace game
