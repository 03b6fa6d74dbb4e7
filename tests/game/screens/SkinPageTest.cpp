/*
 * Checks how skins are bought, worn, unlocked and handed out. The first tests work the skin page
 * through taps and drags and read the worn skin from the save. The later ones skip the page and
 * compare the skin catalogue with the reward settings, the lucky chests and the story missions, so
 * that a skin added to the enum without a matching way to get it fails here.
 */
#include "engine/assets/Content.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/skins/PlayerSkinReference.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/meta/missions/MissionList.h"
#include "game/meta/rewards/RewardSkin.h"
#include "game/screens/skins/SkinTab.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using enum EPlayerSkinType;

class SkinPageTest : public GameFixture {
protected:
    // The second weapon has to be discovered before the page is opened, because at this level the
    // lobby shows no inventory button without it.
    void Open(float gems) {
        Boot({.level = 3, .gems = gems});
        Get<WeaponManager>()->DiscoverWeapon(WeaponType::SHOTGUN);
        OpenPage();
    }
    void OpenPage() {
        TapAndSettle("OpenInventory");
        TapAndSettle("SkinTab");
    }
    // A skin is put on only when the row comes to rest, so each tap is followed by time for the
    // row to stop.
    void TapAndSettle(const std::string& element) {
        Tap(element);
        Game().Wait(0.6);
    }
    static EPlayerSkinType Worn() { return SaveData().CurrentPlayerSkin; }
};

TEST_F(SkinPageTest, ACharacterIsBoughtOnceAndWornWhenTheRowRestsOnIt) {
    Open(700);
    TapAndSettle("NextSkin");
    // The row rests on CYBORG here, but a locked skin is not worn. Buying it takes 500 of the 700
    // gems and puts it on at once.
    EXPECT_EQ(Worn(), DEFAULT);
    TapAndSettle("BuySkin");
    EXPECT_EQ(Worn(), CYBORG);
    EXPECT_EQ(Gems(), 200);
    EXPECT_FALSE(playtest::CanTap("BuySkin"));

    TapAndSettle("Skin_PINK");
    EXPECT_EQ(Worn(), PINK);
    // No skin is tapped this time: the drag rolls the row from PINK back to CYBORG, and resting
    // there is enough to wear it.
    Game().Drag({0.7f, 0.7f}, {0.3f, 0.7f}, 1.5);
    Game().Wait(2);
    EXPECT_EQ(Worn(), CYBORG);

    TapAndSettle("Skin_NINJA");
    TapAndSettle("BuySkin");  // too dear by now
    if (IsShowing("GemsRVPopup")) TapAndSettle("GemsRVPopup/Close");
    EXPECT_EQ(Gems(), 200);
    EXPECT_FALSE(PlayerSkin::IsUnlocked(NINJA));
    Restart();
    OpenPage();
    EXPECT_EQ(Worn(), CYBORG);
    // The reopened page starts from the worn skin, so a single step back from CYBORG reaches
    // DEFAULT.
    TapAndSettle("PreviousSkin");
    EXPECT_EQ(Worn(), DEFAULT);
}

TEST_F(SkinPageTest, ALockedColourStaysOffAndANewOneIsMarkedUntilTapped) {
    Open(0);
    TapAndSettle("Skin_RAINBOW");
    EXPECT_EQ(Worn(), DEFAULT);
    Get<PlayerSkin>()->UnlockSkin(RAINBOW);
    EXPECT_TRUE(SkinTab::HasUnseenSkin());
    TapAndSettle("Skin_RAINBOW");
    EXPECT_EQ(Worn(), RAINBOW);
    EXPECT_FALSE(SkinTab::HasUnseenSkin());
}

TEST_F(SkinPageTest, EverySkinIsARewardWhereItsTooltipSays) {
    using enum PlayerSkinReference::UnlockConditionType;
    Boot();
    // Maps each way of obtaining a skin to the raw text of the settings behind it. Daily missions
    // are spread over several files, which are joined into one text.
    std::map<PlayerSkinReference::UnlockConditionType, std::string> rewards{
        {DAILY_REWARD, Content::ReadFile("settings/DailyRewardSettings.yaml").value()},
        {ACHIEVEMENT, Content::ReadFile("settings/AchievementList.yaml").value()}};
    for (const std::string& file : Content::List("missions"))
        rewards[DAILY_MISSION] += Content::ReadFile(file + ".yaml").value();

    for (const EPlayerSkinType skin : EnumValues<EPlayerSkinType>()) {
        SCOPED_TRACE(EnumName(skin));
        const auto way = Get<PlayerSkinReference>()->PlayerSkinObtentionType(skin);
        // Both comparisons work in two directions: a skin is free from the start exactly when its
        // way is NONE, and it is a mesh exactly when its way is PREMIUM.
        EXPECT_EQ(PlayerSkin::IsUnlocked(skin), way == NONE);
        EXPECT_EQ(PlayerSkin::GetSkinCategory(skin) == EPlayerSkinCategory::MESH, way == PREMIUM);
        // A skin must be named in the place its tooltip gives and in neither of the others, so a
        // missing reward and a stray one both fail.
        for (const auto& [place, text] : rewards)
            EXPECT_EQ(text.find("m_playerSkinType: " + EnumName(skin)) != std::string::npos, place == way);
    }
}

TEST_F(SkinPageTest, ThereAreEnoughLuckyChestsForEverySkinThatComesByChance) {
    Boot();
    const auto catalogue = Get<PlayerSkinReference>();
    EXPECT_THAT(catalogue->InventoryPlayerSkinOrder, testing::UnorderedElementsAreArray(EnumValues<EPlayerSkinType>()));
    for (int claim = 0; claim < GameParameters().NetworkReminderMaxClaim; ++claim) {
        // Once the pool is used up the catalogue returns an empty optional, and any claims left
        // over do nothing.
        if (const auto skin = catalogue->GetRandomUnlockableSkin()) Get<PlayerSkin>()->UnlockSkin(*skin);
    }
    EXPECT_THAT(catalogue->RandomSkinsToUnlock, testing::Each(testing::Truly(PlayerSkin::IsUnlocked)));
    EXPECT_FALSE(catalogue->GetRandomUnlockableSkin());
}

TEST_F(SkinPageTest, NoMissionThatPaysASkinIsSkippedForAPlayerWhoOwnsEverything) {
    Boot({.level = 5, .prepare = [](GameSaveData& save) {
              for (const char* id : {"Z1-2", "Z1-3", "Z1-4", "Z1-5"}) save.SectionData[id].Unlocked = true;
          }});
    // With every weapon unlocked and at its highest level, a mission that asks for an unlock or
    // upgrade has nothing left to count.
    for (auto& [type, weapon] : SaveData().AllWeaponData) {
        weapon.Unlocked = true;
        weapon.Level = WeaponManager::kMaxLevel;
    }
    Game().Wait(1);
    for (const MissionDefinition& mission : Content::Load<MissionList>("missions/story")->MissionDefinitions) {
        // The cast gives null for any other kind of reward, and those missions pass whether they
        // can start or not.
        const bool paysSkin = dynamic_cast<RewardSkin*>(mission.Reward.get());
        EXPECT_TRUE(!paysSkin || mission.Type->CanStartQuest()) << mission.UniqueId;
    }
}

}  // namespace
}  // namespace game
