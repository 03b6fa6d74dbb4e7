/*
 * Plays the lobby's deals from the player's side: the tests boot the yard, step onto a merchant's
 * place, tap what opens there and compare coins, levels and save data with what the deal should
 * give. Lobby and level share one state, so damage done in a level is still there to be repaired
 * after the return. Time passes in two ways: Wait runs the game, while MoveClock jumps ahead. A
 * jump is therefore followed by a wait, in which the game can react to the new time.
 */
#include "game/combat/drone/DroneManager.h"
#include "game/world/merchants/DroneModuleMerchantTrigger.h"
#include "game/world/merchants/IAPMerchantSpawn.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "publishing/gifts/MyGameDataManager.h"
#include "support/YardFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using enum EDroneModuleType;
using VeskLib::EGameState;

class MerchantTest : public YardFixture {
protected:
    static std::vector<EDroneModuleType> Offers() {
        std::vector<EDroneModuleType> modules;
        for (const auto& offer : SaveData().LastDroneModuleSellableInfos) modules.push_back(offer->ModuleType);
        return modules;
    }
    static std::vector<std::string> PackTraders() {
        std::vector<std::string> names;
        for (const Object* trader : InWorld<IAPMerchantSpawn>()->Owner().Children()) {
            if (trader->IsActive()) names.push_back(trader->Name());
        }
        return names;
    }
};

TEST_F(MerchantTest, TheStartCircleNeedsAWholeSecondAndIsInertBeforeTheNextWorld) {
    BootYard();
    StepOn(-3, 0);
    StepOn(0, 0);
    StepOn(-3, 0);
    // Stepping off and on again starts the count anew, so short visits must not add up to a start.
    EXPECT_EQ(State(), EGameState::LOBBY);
    AwaitState(EGameState::INGAME, 0.6);

    StepOn(-7.5f, -9);  // the merchants have gone
    EXPECT_FALSE(IsShowing("UpgradeScreenWeapons"));

    LevelManager().SetCurrentLevelIndex(40);
    ReturnToLobby();
    Game().Wait(1);
    StepOn(-3, 0);
    Game().Wait(2);
    EXPECT_EQ(State(), EGameState::LOBBY);
}

TEST_F(MerchantTest, AnUpgradeCostsCoinsOrOneVideoALobbyAndStopsAtTheCap) {
    BootYard(
        {.level = 3, .session = {.parameters = {{"FirstRVMinimumLevel", "3"}, {"DamageUpgradePriceFormula", "10"}}}});
    const UpgradeSystem& upgrades = *Get<UpgradeSystem>();
    const auto tapDamage = [&] {
        Tap("DamageButton");
        Game().Wait(4);  // a video's length
        return upgrades.GetUpgradeLevel(EUpgradeType::DAMAGE);
    };
    StepOn(-7.5f, -9);
    EXPECT_FALSE(IsShowing("LobbyBottomControls"));
    EXPECT_FALSE(playtest::CanTap("Start"));
    EXPECT_EQ(tapDamage(), 1);
    // The first level came from the lobby's one video. Now there is neither a video nor enough
    // money.
    EXPECT_EQ(tapDamage(), 1);

    Inventory().AddMoney(MainCurrency(), 1000);
    const float left = Coins() - upgrades.GetUpgradePrice(EUpgradeType::DAMAGE);
    // The money is there for both taps, but level 2 is the cap here: the second tap raises nothing
    // and, as the balance shows, costs nothing.
    EXPECT_EQ(tapDamage(), 2);
    EXPECT_EQ(tapDamage(), 2);
    EXPECT_EQ(Coins(), left);

    StepOn(0, 0);
    EXPECT_TRUE(IsShowing("LobbyBottomControls"));
    EXPECT_TRUE(playtest::CanTap("Start"));
}

TEST_F(MerchantTest, TheModuleSellerComesWithTheDroneOffersEachRarityAndLosesNoCards) {
    BootYard({.coins = 100});
    EXPECT_FALSE(InWorld<DroneModuleMerchantTrigger>()->Owner().IsActive());
    Get<DroneManager>()->UnlockDrone();
    Game().Wait(1);
    ASSERT_THAT(Offers(), testing::ElementsAre(testing::AnyOf(RIFLE, GRENADE_LAUNCHER), FREEZER, TESLA));

    StepOn(4.5f, -9);
    Tap("Offer3");  // for gems
    // 100 - 90 = 10: the coins pay for this offer alone. The gem offer before it didn't go
    // through, as TESLA's 0 cards show below.
    Tap("Offer2");
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(Player().PreventMove.HasToken());
    // The purchase must be in the save before its cards have been counted on the screen, or a
    // restart at this point would lose them.
    Restart();  // while the cards are being counted out
    EXPECT_EQ(SaveData().DroneModulesData.at(FREEZER).Quantity, 5);
    EXPECT_EQ(SaveData().DroneModulesData.at(TESLA).Quantity, 0);
    EXPECT_TRUE(SaveData().LastDroneModuleSellableInfos.at(1)->Sold);

    // A module at the highest level isn't offered again. After the refresh its place goes to the
    // second of the two modules that competed for the first offer.
    SaveData().DroneModulesData.at(TESLA).Level = DroneManager::MAX_DRONE_MODULE_LEVEL;
    Game().MoveClock(GameParameters().DroneModuleSellerRefreshInterval);
    Game().Wait(1);
    EXPECT_THAT(Offers(), testing::UnorderedElementsAre(RIFLE, GRENADE_LAUNCHER, FREEZER));

    // The 10 left over and 28 more make 38, just the price after rounding, so the balance ends at
    // 0.
    Inventory().AddMoney(MainCurrency(), 28);
    StepOn(4.5f, -9);
    Tap("Offer1");
    EXPECT_EQ(Coins(), 0);  // 37.5 is rounded up, to the even neighbour
    Await("the last card", [] { return !Player().PreventMove.HasToken(); });

    Get<VeskLib::UIViewManager>()->ShowView("Inventory");
    Game().Wait(1);
    for (const char* element : {"DroneTab", "Module_FREEZER", "Equip"}) Tap(element);
    EXPECT_EQ(SaveData().DroneData.EquippedModule, FREEZER);
}

TEST_F(MerchantTest, AModuleSellerWithNothingLeftToSellGivesTheLobbyControlsBack) {
    BootYard();
    Get<DroneManager>()->UnlockDrone();
    for (auto& [type, module] : SaveData().DroneModulesData) module.Level = DroneManager::MAX_DRONE_MODULE_LEVEL;
    Game().MoveClock(GameParameters().DroneModuleSellerRefreshInterval);
    Game().Wait(1);
    ASSERT_THAT(Offers(), testing::IsEmpty());
    // The second visit shows that the seller opens again after the first one was left.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(testing::Message() << "visit " << visit);
        StepOn(4.5f, -9);
        EXPECT_TRUE(IsShowing("BuyDroneModuleScreen"));
        EXPECT_FALSE(playtest::CanTap("Start"));
        StepOn(0, 0);
        EXPECT_TRUE(playtest::CanTap("Start"));
    }
}

TEST_F(MerchantTest, OnePackTraderFollowsTheOther) {
    BootYard();
    EXPECT_THAT(PackTraders(), testing::ElementsAre("Starter"));
    // The clock takes seconds, hence the factor. The wait after it gives the spawn time to swap
    // the traders.
    Game().MoveClock(GameParameters().StarterPackDurationHours * 3600.0);
    Game().Wait(16);
    EXPECT_THAT(PackTraders(), testing::ElementsAre("Premium"));
    while (!Relay::MyGameDataManager::inst().SetMonsterData("chaozhilibao")) continue;
    Game().Wait(16);
    EXPECT_THAT(PackTraders(), testing::ElementsAre("Pro"));
}

TEST_F(MerchantTest, TheRepairButtonShowsWhileThereIsDamageInALargeBase) {
    BootYard({.level = 3, .coins = 1000, .prepare = [](GameSaveData& save) {
                  for (const char* id : {"a", "b", "c", "d"}) save.SectionData[id] = {};
              }});
    EXPECT_FALSE(IsShowing("RepairButton"));
    StartEmptyLevel();
    // The front barricade is hurt one point at a time until the manager itself calls for a repair,
    // so the test needs no threshold of its own.
    const BarricadeManager& barricades = *Get<BarricadeManager>();
    while (!barricades.BarricadeNeedFix()) barricades.Barricades.front()->TakeDamage(1);
    ReturnToLobby();

    // The price must be read before the repair, while there is still damage to charge for.
    const float left = Coins() - barricades.RepairAllPrice();
    Tap("RepairAll");
    Game().Wait(2);
    EXPECT_FALSE(barricades.BarricadeNeedFix());
    EXPECT_EQ(Coins(), left);
    EXPECT_FALSE(IsShowing("RepairButton"));
}

TEST_F(MerchantTest, AVipsDronesRepairForNothing) {
    BootYard({.level = 3, .session = {.parameters = {{"EnableBarricadeHealthBar", "true"}}}});
    while (!Relay::MyGameDataManager::inst().SetMonsterData("vip")) continue;
    StartEmptyLevel();
    const BarricadeManager& barricades = *Get<BarricadeManager>();
    while (!barricades.BarricadeNeedFix()) barricades.Barricades.front()->TakeDamage(1);
    const float coins = Coins();
    ReturnToLobby();
    // It is still broken on arrival: the repair happens in the lobby, not on the way back.
    EXPECT_TRUE(barricades.BarricadeNeedFix());
    Await("the repair", [&] { return !barricades.BarricadeNeedFix(); });
    EXPECT_EQ(Coins(), coins);
}

TEST_F(MerchantTest, AVideoBuildsASection) {
    BootYard(
        {.coins = 1,
         .session = {
             .parameters = {{"EnableSectionRV", "true"}, {"SectionRVMinLevel", "0"}, {"SectionRVProbability", "1"}}}});
    // Probability 1 and minimum level 0 make sure that the offer is there, whatever the generator
    // draws and however new the save is.
    StepOn(8, 2);
    Tap("UnlockSection");
    Await("the loft", [] { return SaveData().SectionData["yard-loft"].Unlocked; });
    EXPECT_FALSE(IsShowing("SectionRV"));
}

}  // namespace
}  // namespace game
