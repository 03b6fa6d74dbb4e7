/*
 * Takes a guard post from its purchase to its top rank, with a fight at each rank, and checks that
 * the rank survives a restart and that a video gives one free upgrade. The player steps on the
 * post's pad to reach its buttons and steps off it to fight.
 */
#include "game/combat/shooters/NPCShooter.h"
#include "game/combat/shooters/NPCShooterHolder.h"
#include "support/YardFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;

using GuardPostTest = YardFixture;

TEST_F(GuardPostTest, AGuardIsHiredFightsAtEveryRankAndKeepsItsRank) {
    // Prices of 12.5, 13.5, 14.5 and 15.5 go to the even neighbour.
    BootYard({.level = 3, .coins = 100, .session = {.parameters = {{"NPCLevelUpgradePriceFormula", "12.5+[level]"}}}});
    StepOn(-3, 4);
    Tap("BuyGuard");
    EXPECT_EQ(Coins(), 70);
    StartEmptyLevel();

    int kills = 0;
    // The four prices add up to 56, which the 70 coins cover. The 0 marks the top rank: the guard
    // fights once more, but there is nothing left to buy.
    for (const float price : {12, 14, 14, 16, 0}) {
        StepOn(-5, 2);
        const Ref<ZombieInfo> zombie = SpawnStanding(0, 3);
        // A reward would upset the exact coin count below.
        zombie->Coins = 0;
        Await("the guard's kill", [&] { return zombie->IsDead; });
        EXPECT_EQ(SaveData().NPCKillCount, ++kills);
        StepOn(-3, 4);
        if (price == 0) break;
        const float coins = Coins();
        Tap("GuardButton");
        EXPECT_EQ(Coins(), coins - price);
    }
    EXPECT_FALSE(IsShowing("UpgradeScreenGuard"));
    EXPECT_EQ(InWorld<NPCShooterHolder>()->Owner().GetComponentsInChildren<NPCShooter>().size(), 1u);

    Restart();
    StepOn(-3, 4);
    EXPECT_EQ(InWorld<NPCShooterHolder>()->Level(), 4);
    EXPECT_FALSE(IsShowing("UpgradeScreenGuard"));
}

TEST_F(GuardPostTest, APostThatRolledAFreeUpgradeGivesOneForAVideo) {
    BootYard({.level = 4,
              .prepare = [](GameSaveData& save) { save.SectionData["yard-guard"].Unlocked = true; },
              .session = {.parameters = {{"FreeUpgradeProbability", "2"}}}});
    StepOn(-3, 4);
    // The second tap must not raise the level again.
    for (int tap = 0; tap < 2; ++tap) {
        Tap("GuardButton");
        Game().Wait(4);  // a video's length
        EXPECT_EQ(InWorld<NPCShooterHolder>()->Level(), 1);
    }
}

}  // namespace
}  // namespace game
