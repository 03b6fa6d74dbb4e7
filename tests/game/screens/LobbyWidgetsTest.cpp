/*
 * Drives the lobby of a booted game by tapping elements by name, then judges the result from what
 * is showing, the save data, or the audio, haptics and device records. Each test calls Boot first,
 * since the level and session given there decide which widgets appear. Waits follow every step
 * that animates or changes state, because the checks read the screen as it stands at that moment.
 */
#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"
#include "engine/base/Build.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Haptics.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/lobby/KillText.h"
#include "game/screens/lobby/OpenURL.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using playtest::CanTap;
using LobbyWidgetsTest = GameFixture;

TEST_F(LobbyWidgetsTest, TheInventoryComesWithTheSecondWeaponAndTheShopWithTheFifthLevel) {
    Boot({.level = 3});
    Game().Wait(2);
    EXPECT_FALSE(CanTap("OpenInventory"));
    EXPECT_FALSE(CanTap("OpenShop"));
    Get<WeaponManager>()->DiscoverWeapon(WeaponType::SHOTGUN);
    // The level is unloaded and loaded again so that the lobby is built with the new index.
    // Indices start at zero, so 4 is the fifth level.
    LevelManager().UnloadLevel();
    LevelManager().SetCurrentLevelIndex(4);
    LevelManager().LoadCurrentLevel();
    Game().Wait(1);
    EXPECT_TRUE(IsShowing("OpenInventoryButton"));
    EXPECT_TRUE(IsShowing("OpenShopButtonIAP"));
}

TEST_F(LobbyWidgetsTest, ALostLevelBringsTheShopBackAndTheInventoryOnlyFromTheSecondOrdinaryWeapon) {
    using enum VeskLib::EGameState;
    Boot({.level = 3});
    // Plays one whole defeat and ends in the lobby, which lets callers go on to inspect other
    // lobby buttons after the returned answer.
    const auto loseALevel = [&] {
        StartLevel();
        Player().Die();
        AwaitState(GAMEOVER);
        Tap("GiveUp");
        AwaitState(LOBBY);
        Game().Wait(1);
        return IsShowing("OpenInventoryButton");
    };
    ASSERT_TRUE(SaveData().AllWeaponData.at(WeaponType::LASERGUN).Discovered);  // premium, found from the start
    EXPECT_FALSE(loseALevel());
    // The defeat must not advance the level. At index 4 the shop would appear anyway, and the next
    // check would prove nothing.
    ASSERT_EQ(LevelManager().CurrentLevelIndex(), 3);
    EXPECT_TRUE(IsShowing("OpenShopButtonIAP"));  // even before the level that first brings it
    Get<WeaponManager>()->DiscoverWeapon(WeaponType::SHOTGUN);
    EXPECT_TRUE(loseALevel());
}

TEST_F(LobbyWidgetsTest, TheSettingsActAndAreKept) {
    Boot({.level = 3});
    Tap("Settings");
    for (const char* row : {"Music/Switch", "Sound/Switch", "Haptics/Switch"}) Tap(row);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_FALSE(Haptics::IsEnabled());
    // Closing the screen is what stops the track. Until then it keeps playing at zero volume.
    EXPECT_EQ(Audio::PlayingCount("bgm"), 1);
    Tap("SettingScreen/Close");
    EXPECT_EQ(Audio::PlayingCount("bgm"), 0);

    Restart();
    Tap("Settings");
    // Only haptics are turned back on after the restart, so sound and music still being off must
    // come from the save.
    Tap("Haptics/Switch");
    EXPECT_EQ(Haptics::Played().lastKind, HapticKind::Success);
    EXPECT_TRUE(SaveData().HapticEnabled);
    EXPECT_FALSE(SaveData().SoundEnabled);
    EXPECT_EQ(Audio::PlayingCount("bgm"), 0);
}

TEST_F(LobbyWidgetsTest, OnlyRunsOfIndirectKillsAreCheeredAndOnlyALongerRunInterrupts) {
    Boot({.level = 3});
    StartLevel();
    CrowdController& crowd = *Get<CrowdController>();
    Await("a zombie", [&] { return crowd.Zombies().Count() > 0; });
    ZombieInfo& zombie = *crowd.Zombies().begin();
    const Object& screen = Get<VeskLib::UIViewManager>()->GetView("IngameScreen")->Owner();
    const Ref<Text> label = screen.GetComponentInChildren<KillText>()->Owner().GetComponent<Text>();
    const auto messageAfter = [&](int kills, IZombieKiller* killer) {
        // The event is raised directly on one zombie, which makes the length of a run exact and
        // independent of any fighting.
        for (int kill = 0; kill < kills; ++kill) crowd.OnZombieKilledEvent(zombie, killer);
        Game().Wait(0.35);
        return label->GetText();
    };

    // Kills credited to the player never count, not even thirty. With a zombie as killer, four
    // stay silent and the fifth, after a 0.35 second pause, brings the first message, so a run
    // carries over from call to call.
    EXPECT_EQ(messageAfter(30, &Player()), "");
    EXPECT_EQ(messageAfter(4, &zombie), "");
    const std::string low = messageAfter(1, &zombie);
    EXPECT_NE(low, "");
    const std::string high = messageAfter(20, &zombie);
    EXPECT_NE(high, low);
    EXPECT_EQ(messageAfter(13, &zombie), high);
}

TEST_F(LobbyWidgetsTest, ALinkOpensItsPage) {
    Boot({.session = {.assetFolders = {Build::SourceFolder() / "tests/assets/link"}}});
    Instantiate(Content::Template("templates/link")).GetComponent<OpenURL>()->OpenUrl();
    // Requires exactly one opened address, so a second opening would fail too.
    EXPECT_THAT(Device::Current().OpenedUrls(), testing::ElementsAre("https://example.org/help"));
}

}  // namespace
}  // namespace game
