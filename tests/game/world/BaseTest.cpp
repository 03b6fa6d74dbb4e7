/*
 * Plays through life in the base, from paying for sections and repairing barricades to zombie
 * paths, upgrades and pickups. BootWith starts a game with chosen coins, unlocked sections and
 * parameters; the tests then act on the world, often by teleporting the player, and let simulated
 * time run before they read the result. The helpers look objects up in the current world at every
 * call, which matters because several tests restart the game midway. The coin tests lean on
 * Wealth, a sum that a payment must leave unchanged.
 */
#include "engine/assets/Content.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/weapons/WeaponBase.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/barricades/ShatterPlank.h"
#include "game/world/navigation/Navigation.h"
#include "game/world/navigation/Room.h"
#include "game/world/navigation/Waypoint.h"
#include "game/world/pickups/CoinObject.h"
#include "game/world/pickups/TreasureChestObject.h"
#include "game/world/sections/MoneyFX.h"
#include "game/world/sections/Section.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "game/world/worlds/WorldLevel.h"
#include "game/world/worlds/WorldManager.h"
#include "support/GameFixture.h"

namespace game {
namespace {
using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

class Base : public GameFixture {
protected:
    // The sections are marked as unlocked in the save rather than bought, so they cost none of the
    // coins. The lambda refers to the parameter, which lives only until this call returns.
    void BootWith(float coins, std::vector<std::string> sections = {},
                  std::vector<std::pair<std::string, std::string>> parameters = {}) {
        const auto own = [&](GameSaveData& save) {
            for (const std::string& id : sections) save.SectionData[id].Unlocked = true;
        };
        Boot({.level = 1, .coins = coins, .prepare = own, .session = {.parameters = parameters}});
    }
    static Object& Named(const std::string& name) {
        return *Get<WorldManager>()->CurrentWorldInstance()->Owner().FindDescendant(name);
    }
    static Barricade& FrontGate() { return *Named("Hall north 2").GetComponent<Barricade>(); }
    static auto BrokenPlanks() {
        return std::ranges::count_if(FrontGate().Owner().GetComponentsInChildren<ShatterPlank>(),
                                     &ShatterPlank::IsShattered);
    }
    static void StandAt(const std::string& name) { Player().Teleport(Named(name).Position()); }
    // Returns while a payment is still under way, so that the test can disturb it.
    void AwaitCoinsInFlight() {
        Await("coins in flight", [] { return Player().MoneyFX()->CurrentSpawnedValue() > 1; });
    }
    // Coins in hand plus what the save books as spent on each section. A payment only moves value
    // between the two: of 5000 coins, 300 spent must leave 4700 in hand.
    static float Wealth() {
        float wealth = Coins();
        for (const auto& [id, section] : SaveData().SectionData) wealth += static_cast<float>(section.CoinSpent);
        return wealth;
    }
};

TEST_F(Base, ASectionIsPaidOffOverTwoVisitsAndStaysBuilt) {
    BootWith(6);
    StandAt("Kitchen circle");
    Game().Wait(3);
    EXPECT_EQ(Coins(), 0);
    // The amount is read after a restart, so it has to come from the save.
    Restart();
    EXPECT_EQ(Section::Find("Z1-2")->CoinSpent(), 6);

    Inventory().AddMoney(MainCurrency(), 100);
    Section::Find("Z1-2")->SetHidden(true);
    StandAt("Kitchen circle");
    Game().Wait(1);
    EXPECT_EQ(Coins(), 100);
    Section::Find("Z1-2")->SetHidden(false);
    Game().Wait(3);
    // The price is 15 in all: the 6 coins of the first visit count, so only 9 of the 100 are
    // taken.
    EXPECT_EQ(Coins(), 91);
    WalkTo(7, 0);

    Restart();
    EXPECT_TRUE(Named("Kitchen").IsActive());
    EXPECT_FALSE(Named("Hall east 2").IsActive());
    EXPECT_FALSE(Named("Workshop").IsActive());
}

TEST_F(Base, CoinsInFlightAreNeverLost) {
    BootWith(5000, {"Z1-2", "Z1-3"}, {{"UnlockSpeedFactor", "0.01"}});
    StandAt("Garden circle");

    AwaitCoinsInFlight();
    // Removes the flying coins before they land; their value must still turn up in the wallet or
    // in the section.
    Player().MoneyFX()->Owner().GetComponent<ParticleSystem>()->Clear();
    StandAt("Spawn");
    Game().Wait(2);
    EXPECT_EQ(Wealth(), 5000);

    StandAt("Garden circle");
    AwaitCoinsInFlight();
    Restart();
    EXPECT_EQ(Wealth(), 5000);
}

TEST_F(Base, CoinsInFlightGoToTheSectionThatTheyWerePaidFor) {
    BootWith(5000, {"Z1-2", "Z1-3"});
    Named("Bedroom circle").SetParent(&Named("Hall"));
    Named("Bedroom circle").SetPosition({2, 0, 2});
    StandAt("Garden circle");
    AwaitCoinsInFlight();
    // Read without any wait before the move, so this is exactly what was paid at the garden
    // circle. What is then paid for Z1-5 must not change the amount booked on Z1-4.
    const int paid = 5000 - static_cast<int>(Coins());
    StandAt("Bedroom circle");
    Game().Wait(4);
    EXPECT_EQ(Section::Find("Z1-4")->CoinSpent(), paid);
    EXPECT_TRUE(Section::Find("Z1-5")->Unlocked());
    EXPECT_EQ(Wealth(), 5000);
}

TEST_F(Base, ABarricadeLosesAPlankABlowAndIsRepairedOnFoot) {
    BootWith(25, {}, {{"BarricadeHealthUpgradeValueFormula", "[level] * 4 + 8"}, {"BarricadeRepairPrice", "10"}});
    FrontGate().TakeDamage(100);
    EXPECT_EQ(FrontGate().GetHealthPercent(), 1) << "outside a level";

    StartLevel();
    // Of 8 health the blows leave 7, 3, 2.5 and 2.25. The heavy second blow breaks a single plank,
    // the light third one breaks another, and the last breaks none.
    for (const auto& [damage, broken] : {std::pair(1.0f, 0), {4.0f, 1}, {0.5f, 2}, {0.25f, 2}}) {
        FrontGate().TakeDamage(damage);
        EXPECT_EQ(BrokenPlanks(), broken);
    }
    GameStateManager()->SetState(EGameState::VICTORY);
    AwaitState(EGameState::VICTORY);
    EXPECT_TRUE(FrontGate().Owner().Find("RepairIcon")->IsActive());
    Player().Teleport({0, 0, 3.4f});
    Game().Wait(1);
    EXPECT_EQ(BrokenPlanks(), 0);
    EXPECT_EQ(Coins(), 15);

    Get<UpgradeSystem>()->Upgrade(EUpgradeType::BARRICADE_HEALTH, true);
    Game().Wait(1);
    EXPECT_EQ(FrontGate().Owner().GetComponentsInChildren<ShatterPlank>().size(), 5u);
    // The formula raises the maximum from 8 to 12, but the upgrade adds no health.
    EXPECT_FLOAT_EQ(FrontGate().GetHealthPercent(), 8.0f / 12);
}

TEST_F(Base, ZombiesBreakInAndFindThePlayerRoomsAway) {
    BootWith(0, {"Z1-2", "Z1-3"});
    StandAt("Workshop");
    // If the player shot, the zombies might die before they break through.
    Player().PreventShoot.AddToken(&Player());
    StartLevel();
    Await(
        "a breach", [] { return std::ranges::any_of(Get<BarricadeManager>()->Barricades, &Barricade::IsDestroyed); },
        40);
    EXPECT_TRUE(Get<BarricadeManager>()->BarricadeNeedFix());
    AwaitState(EGameState::GAMEOVER, 30);
}

TEST_F(Base, AttackersGoOnWithABarricadeThatIsRepairedBeforeThem) {
    BootWith(0);
    Player().PreventShoot.AddToken(&Player());
    StartLevel();
    Await(
        "a breach", [] { return FrontGate().IsDestroyed(); }, 40);
    FrontGate().Repair();
    Game().Frames(3);
    int attackers = 0;
    for (const ZombieInfo& zombie : Get<CrowdController>()->Zombies()) {
        attackers += zombie.ZombieState == ZombieInfo::EZombieState::ATTACK;
    }
    EXPECT_GT(attackers, 1);
}

TEST_F(Base, PathsTakeTheShortestWayAndGoRoundAWaypointThatIsOff) {
    BootWith(0, {"Z1-2", "Z1-3", "Z1-4"});
    const auto pathFromGarden = [] {
        std::vector<std::string> names;
        // A path is looked up by its last waypoint and the room it starts from.
        const NavigationKey key{Named("Hall north 2 way").GetComponent<Waypoint>(),
                                Named("Garden room").GetComponent<Room>()};
        for (const auto& waypoint : Get<Navigation>()->BakedNavigation().at(key)) names.push_back(waypoint->Name());
        return names;
    };
    Game().Frames();
    EXPECT_THAT(pathFromGarden(), testing::ElementsAre("Garden north 2 way", "Hall south 2 way", "Hall north 2 way"));
    Named("Hall south 2 way").SetActive(false);
    // Frames must run before the baked paths reflect the waypoint that was switched off.
    Game().Frames();
    EXPECT_THAT(pathFromGarden(), testing::AllOf(testing::SizeIs(7), testing::Contains("Kitchen west 2 way")));
}

TEST_F(Base, UpgradesArePricedCappedAndPaid) {
    using enum EUpgradeType;
    BootWith(30, {},
             {{"DamageUpgradePriceFormula", "12.5 + [level]"},
              {"SpeedUpgradePriceFormula", "10"},
              {"SpeedUpgradeMaxLevel", "1"},
              {"TrapsCooldownUpgradePriceFormula", "10"},
              {"UpgradeCostFactor", "2"},
              {"UpgradeCostFactorMinLevel", "1"}});
    UpgradeSystem& upgrades = *Get<UpgradeSystem>();
    // Halves round to the even number, and before the cost factor applies: 12.5 gives 12, while
    // 13.5 gives 14 and then 28, not 27. The factor already doubles the speed price at level 0 but
    // leaves the trap price alone even at level 5.
    EXPECT_EQ(upgrades.GetUpgradePrice(DAMAGE, 0), 12);
    EXPECT_EQ(upgrades.GetUpgradePrice(DAMAGE, 1), 28);
    EXPECT_EQ(upgrades.GetUpgradePrice(PLAYER_SPEED, 0), 20);
    EXPECT_EQ(upgrades.GetUpgradePrice(TRAP, 5), 10);
    EXPECT_EQ(upgrades.GetUpgradeMaxLevel(DAMAGE), Get<WorldManager>()->CurrentWorldDefinition()->MaxDamageLevel);

    for (int i = 0; i < 2; ++i) {
        // The first damage upgrade costs 12 and leaves 18 coins, too few for the second at 28. The
        // speed upgrade passes true and costs nothing; its second round is stopped by the maximum
        // level of 1.
        upgrades.Upgrade(DAMAGE, false);
        upgrades.Upgrade(PLAYER_SPEED, true);
    }
    EXPECT_EQ(upgrades.GetUpgradeLevel(DAMAGE), 1);
    EXPECT_EQ(upgrades.GetUpgradeLevel(PLAYER_SPEED), 1);
    EXPECT_EQ(Coins(), 18);
}

TEST_F(Base, CoinsFlyInFromNearbyAndExpireFarAway) {
    BootWith(0, {}, {{"TimeBeforeCoinDisappears", "5"}, {"CollectAllCoinsOnWaveEnd", "false"}});
    const auto drop = [](Vec3 place) { Player().Run(CoinObject::SpawnCoinFlow({MainCurrency(), 7, place})); };
    drop({1, 1, 1});
    drop({80, 1, 0});
    Game().Wait(6);
    EXPECT_EQ(Coins(), 7);

    // A new world takes back those that are out.
    drop({80, 1, 0});
    Game().Wait(1);
    Get<WorldManager>()->OnLoadNewWorld.Invoke(Get<WorldManager>()->CurrentWorldInstance());
    // Only 3 of the coins' 5 seconds have passed when the test ends, so expiry can't be what keeps
    // them from the player standing at the drop.
    Player().Teleport({80, 0, 0});
    Game().Wait(2);
    EXPECT_EQ(Coins(), 7);
}

TEST_F(Base, DynamiteIsPickedUpOnce) {
    BootWith(0);
    // A Ref turns false once its object is destroyed, which a plain reference couldn't tell.
    const Ref<Object> pickup =
        &Instantiate(Content::Template("templates/pickups:dynamite"), Player().Position(), kNoRotation);
    Game().Wait(1);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), WeaponType::DYNAMITE);
}

TEST_F(Base, AChestIsGoneOnlyOnceItIsClaimed) {
    const auto chest = [] { return Named("Garden").GetComponentInChildren<TreasureChestObject>(); };
    BootWith(0, {"Z1-2", "Z1-3", "Z1-4"});
    // An unclaimed chest must outlast a restart, since the claim below needs to find it again.
    Restart();
    chest()->ClaimChest();
    Restart();
    EXPECT_FALSE(chest());
}

}  // namespace
}  // namespace game
