/*
 * Follows the campaign from world to world and checks what is kept on the way: earnings, traps,
 * colours, skins and gifts. Several tests load a small campaign of three worlds, so that level
 * indices have known meanings. Others boot the shipped one, and one of them compares it with the
 * helpers in test::levels, which look levels up by what they are. What must outlast a session is
 * checked by restarting the game and looking again.
 */
#include <map>

#include "engine/base/Build.h"
#include "engine/render/RenderSettings.h"
#include "framework/parameters/ParameterValue.h"
#include "framework/services/levels/LevelSettings.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/screens/build/TrapSectionBuildView.h"
#include "game/world/sections/Section.h"
#include "game/world/sections/SectionUnlocker.h"
#include "game/world/traps/FireTrap.h"
#include "game/world/worlds/GameColorManager.h"
#include "game/world/worlds/WorldList.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/gifts/MyGameDataManager.h"
#include "support/GameFixture.h"
#include "support/ShippedLevels.h"

namespace game {
namespace {

using namespace Shortcuts;
using VeskLib::EGameState;

/// Three worlds, which start at the level indices 0, 2 and 4.
class Worlds : public GameFixture {
protected:
    void BootAt(int level) {
        Boot({.level = level,
              .session = {.assetFolders = {engine::Build::SourceFolder() / "tests/assets/three_worlds"}}});
    }
    static WorldManager& Manager() { return *Get<WorldManager>(); }
};

TEST_F(Worlds, TheLastWinOfAWorldLeadsByHelicopterToTheNext) {
    BootAt(3);
    EXPECT_EQ(Manager().GetCurrentWorldIndex(), 1);
    EXPECT_EQ(Manager().GetWorldEndLevel(Manager().CurrentWorldDefinition()), 3);
    EXPECT_FALSE(SaveData().DroneData.IsUnlocked);
    StartLevel();
    // This runs on each poll of Await, so zombies that arrive later are killed as well, until the
    // state turns to VICTORY.
    const auto killAndSeeVictory = [] {
        for (ZombieInfo& zombie : Get<CrowdController>()->Zombies()) zombie.Hurt(zombie.Health, &Player());
        return State() == EGameState::VICTORY;
    };
    Await("the victory", killAndSeeVictory, 60);
    Tap("Continue");
    AwaitState(EGameState::LOBBY);
    EXPECT_FALSE(IsShowing("StartButton"));

    // Held to see the old world go: the reference turns false once its object is destroyed.
    const engine::Ref<WorldLevel> oldWorld = Manager().CurrentWorldInstance();
    // The step back to the helicopter ends in a build circle, and the recap's button is hit as early as can be.
    const auto circle = engine::Scenes::FindFirst<SectionUnlocker>();
    Player().Teleport(circle->Position() + engine::kForward * 2.5f);
    Tap("NextWorldButton/NextWorld");
    Await(
        "the recap", [] { return IsShowing("WorldRecap"); }, 30);
    // Passing through the build circle on the way must not spend the player's coins on its
    // section.
    EXPECT_EQ(Section::Find(circle->SectionId())->CoinSpent(), 0);
    Await("the recap's button", [] { return playtest::CanTap("FlyOn"); });
    Tap("FlyOn");
    Await(
        "the start button", [] { return playtest::CanTap("Start"); }, 30);
    EXPECT_FALSE(oldWorld);
    EXPECT_FALSE(IsShowing("NextWorldButton"));
    EXPECT_EQ(Manager().GetCurrentWorldIndex(), 2);
    EXPECT_FALSE(Manager().NextWorldDefinition());
    EXPECT_TRUE(SaveData().DroneData.IsUnlocked);

    StartLevel();
    Await("the victory in the new world", killAndSeeVictory, 60);
}

TEST_F(Worlds, AWorldCountsItsOwnGainsAndNoSpending) {
    // Level 2 is the first of world index 1, so the gains go to that entry and entry 0 stays at 0.
    BootAt(2);
    Inventory().AddMoney(MainCurrency(), 2.5f);
    Inventory().AddMoney(MainCurrency(), 3.5f);
    // Gains add up with their fractions, 2.5 + 3.5 = 6, and the 5 spent here isn't taken off: the
    // entry tells what was earned, not what is left.
    Inventory().RemoveMoney(MainCurrency(), 5);
    Inventory().AddMoney(HardCurrency(), 7);
    ASSERT_EQ(SaveData().WorldsData.size(), 3u);
    EXPECT_EQ(SaveData().WorldsData[0].MoneyEarned, 0);
    EXPECT_EQ(SaveData().WorldsData[1].MoneyEarned, 6);
    EXPECT_EQ(SaveData().WorldsData[1].GemEarned, 7);
    EXPECT_TRUE(SaveData().AllWeaponData[WeaponType::KATANA].Discovered) << "it stands in a world that is behind";
}

TEST_F(Worlds, TheThemeSwitchActsAtOnce) {
    BootAt(1);
    const engine::Color standard = engine::RenderSettings::Current().fogColor;
    // Black serves as a mark: if it is still there after the switch, the colours weren't applied
    // again.
    Get<GameColorManager>()->SetColor(WorldSurface::Fog, engine::kBlack);
    GameParameters().EnableThemes.SetValueFromABTest(VeskLib::ParameterValue(false));
    EXPECT_NE(engine::RenderSettings::Current().fogColor, engine::kBlack);
    Get<GameColorManager>()->SetColor(WorldSurface::Fog, engine::kBlack);
    GameParameters().EnableThemes.SetValueFromABTest(VeskLib::ParameterValue(true));
    EXPECT_EQ(engine::RenderSettings::Current().fogColor, standard);
}

TEST_F(Worlds, ATrapIsPaidForOnceAndChangesItsKindForNothing) {
    BootAt(4);
    const engine::Ref<Section> section = Section::Find("hut-trap");
    // The number of traps after a tap tells a refused purchase (0) from a replaced trap (1) and
    // from a second one built beside it (2).
    const auto tapAndCountTraps = [&](const std::string& button) {
        Tap(button);
        Game().Wait(1);
        return section->Owner().GetComponentsInChildren<Trap>().size();
    };
    Get<TrapSectionBuildView>()->Open(Player().Position(), section, "ui_buy");
    Game().Wait(1);
    EXPECT_EQ(tapAndCountTraps("BuySpikes"), 0u);

    // There is money for two purchases, so a wrong second charge would go through and show. One
    // payment leaves exactly one cost at the end.
    Inventory().AddMoney(MainCurrency(), 2.0f * section->Cost());
    EXPECT_EQ(tapAndCountTraps("BuySpikes"), 1u);
    Get<TrapSectionBuildView>()->Open(Player().Position(), section, "ui_buy");
    Game().Wait(1);
    EXPECT_EQ(tapAndCountTraps("BuySpikes"), 1u);
    EXPECT_EQ(tapAndCountTraps("BuyFire"), 1u);
    EXPECT_EQ(SaveData().TrapSectionData.at("hut-trap").TrapType, TrapType::FIRE);
    EXPECT_EQ(Coins(), section->Cost());

    Restart();
    EXPECT_TRUE(Section::Find("hut-trap")->Owner().GetComponentInChildren<FireTrap>());
}

TEST_F(Worlds, AParameterChoosesTheSecondWorld) {
    Boot({.level = test::levels::FirstOfWorld(1), .session = {.parameters = {{"UseBase2Alternative", "false"}}}});
    // Each variant has section ids of its own, so finding one tells which world was loaded. The
    // alternative takes the same place in the campaign, index 1.
    EXPECT_TRUE(Section::Find("Z2-2"));
    Game().Quit();
    Boot({.level = test::levels::FirstOfWorld(1), .session = {.parameters = {{"UseBase2Alternative", "true"}}}});
    EXPECT_TRUE(Section::Find("Z2b-2"));
    EXPECT_EQ(Manager().GetCurrentWorldIndex(), 1);
}

/// Tests that ask for a level by what it is find the one that the game has there.
TEST_F(Worlds, TheShippedCampaignReadsAsTheGameLoadsIt) {
    Boot();
    ASSERT_EQ(std::ssize(Get<VeskLib::LevelSettings>()->LevelList->Levels), test::levels::Count());
    std::map<std::string, int> seen;
    for (int index = 0; index < test::levels::Count(); ++index) {
        const std::string& tag = LevelManager().GetLevelForIndex(index)->LevelTag();
        if (tag.empty()) continue;
        // `seen` starts at 0 for a new tag, so the third level with the same tag is asked for as
        // number 2.
        EXPECT_EQ(test::levels::Tagged(tag, seen[tag]++), index) << tag;
    }
    // The count of bonus levels is one past the last valid number, which must throw.
    EXPECT_THROW(test::levels::Bonus(seen["bonus"]), std::out_of_range);
    int world = 0;
    // The definitions are read in the order of the worlds, so the first level of entry n must be
    // what FirstOfWorld(n) gives.
    for (const auto& [firstLevel, definition] : Get<WorldList>()->WorldDefinitions) {
        EXPECT_EQ(test::levels::FirstOfWorld(world++), firstLevel);
    }
    EXPECT_THROW(test::levels::FirstOfWorld(world), std::out_of_range);
}

using Gifts = GameFixture;

TEST_F(Gifts, TheStarterPackPaysOnceAndALapsedVipLosesTheSkin) {
    const auto earnStarterPack = [](GameSaveData& save) {
        while (!Relay::MyGameDataManager::inst().SetMonsterData("xinshou")) continue;
        save.PlayerSkinData[EPlayerSkinType::VIP].Unlocked = true;
        save.CurrentPlayerSkin = EPlayerSkinType::VIP;
    };
    // The save is prepared before the game first starts. The restart must not pay again, so the
    // coins and gems below equal one pack, not two.
    Boot({.level = 1, .prepare = earnStarterPack});
    Restart();
    EXPECT_EQ(Coins(), GameParameters().StarterPackCoinAmount.Value());
    EXPECT_EQ(Gems(), GameParameters().StarterPackGemAmount.Value());
    EXPECT_TRUE(SaveData().AllWeaponData[WeaponType::LASERGUN].Unlocked);
    // The save had this skin unlocked and in use, but without a VIP gift behind it both are taken
    // back.
    EXPECT_FALSE(PlayerSkin::IsUnlocked(EPlayerSkinType::VIP));
    EXPECT_EQ(SaveData().CurrentPlayerSkin, EPlayerSkinType::DEFAULT);
}

}  // namespace
}  // namespace game
