/*
 * Plays the published game through its buttons and checks that watched videos pay out and that the
 * result outlives a restart. Video rewards are read from the game's own systems, not from the
 * screen.
 */
#include "engine/audio/Audio.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "game/world/worlds/WorldLevel.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/gifts/MyGameDataManager.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace Shortcuts;

class PublishedGame : public GameFixture {
protected:
    // A failed ASSERT leaves this helper but not the test that called it, so later checks still
    // run. The four seconds let the card finish.
    void Watch(const std::string& button) {
        Tap(button);
        ASSERT_TRUE(IsShowing("VideoCard"));
        Game().Wait(4);
    }
    void WatchForTheStarterPack() {
        Get<VeskLib::UIViewManager>()->ShowView("IAPStarterPackFullscreen");
        Watch("EarnPack");
    }
    static int DamageLevel() { return Get<UpgradeSystem>()->GetUpgradeLevel(EUpgradeType::DAMAGE); }
    static bool HasStarterPack() { return Relay::MyGameDataManager::inst().GiftUnlocked("xinshou"); }
};

// Damage starts at level 1, stays there after a skipped video and reaches 2 after a full one. The
// starter pack needs two videos, one on each side of the restart, so its count has to be stored as
// well.
TEST_F(PublishedGame, VideosPayOnceCountAcrossARestartAndTheBackKeyLeavesWithTheProgressSaved) {
    Boot({.level = 4, .prepare = [](GameSaveData& save) {
              save.SectionData["Z1-2"].Unlocked = true;
              save.UpgradeLevels[EUpgradeType::DAMAGE] = 1;  // the first level may cost nothing
          }});
    EXPECT_EQ(engine::Audio::PlayingCount("bgm"), 1);

    // Without coins, the weapons merchant offers an upgrade for a video.
    Player().Teleport(Get<WorldManager>()->CurrentWorldInstance()->Owner().FindDescendant("weapons")->Position());
    Tap("DamageButton");
    Tap("Skip");
    Game().Wait(4);
    EXPECT_EQ(DamageLevel(), 1);
    Watch("DamageButton");
    EXPECT_EQ(DamageLevel(), 2);

    WatchForTheStarterPack();
    EXPECT_FALSE(HasStarterPack());

    Game().PressKey(engine::Key::Escape);
    Tap("Leave");
    EXPECT_FALSE(Game().IsRunning());

    Restart();
    EXPECT_EQ(DamageLevel(), 2);
    WatchForTheStarterPack();
    EXPECT_TRUE(HasStarterPack());
}

TEST_F(PublishedGame, TheTestToolsUnlockAllButTheLastWeapon) {
    Boot();
    Get<VeskLib::UIViewManager>()->ShowView("ToolsPopUp");
    Game().Wait(0.5);
    Tap("UnlockAll");
    // The two checks go together: one weapon opened by the button and the one it must leave
    // locked.
    EXPECT_TRUE(SaveData().AllWeaponData[WeaponType::GRENADE_LAUNCHER].Unlocked);
    EXPECT_FALSE(SaveData().AllWeaponData[WeaponType::DYNAMITE].Unlocked);
}

}  // namespace
}  // namespace game
