/*
 * Drives the debug pages in a running game by taps and typed keys, then looks at what they did to
 * the save, the parameters and the camera. A page test boots the game, unlocks the overlay and
 * walks from page to page by the names of widgets, so it depends on the page that the last tap
 * left open. The fight simulator is tested in a session of its own, without the overlay.
 */
#include "debug/menus/CameraDebug.h"
#include "debug/overlay/DebugManager.h"
#include "debug/simulator/FightSimulator.h"
#include "engine/base/Time.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Input.h"
#include "game/combat/crowd/CrowdController.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace Shortcuts;
using engine::Key;

class DebugPages : public GameFixture {
protected:
    void Press(const std::string& widget) {
        Game().Tap(widget);
        Game().Frames(5);
    }
    void Fill(const std::string& field, const std::string& text) {
        Press(field);
        // Backspace removes what stands before the caret, so the caret goes to the end first.
        // Eight presses empty a field of up to eight characters.
        Game().PressKey(Key::End);
        for (int i = 0; i < 8; ++i) Game().PressKey(Key::Backspace);
        Game().Type(text);
        Game().Frames(5);
    }
    void Unlock() {
        Game().PressKey(Key::D);
        Game().Frames(5);
        Fill("Password", Get<debug::DebugManagerSettings>()->DebugManagerPassword);
    }
};

TEST_F(DebugPages, EveryPageDrawsOverTheRunningGame) {
    Boot({.level = 3});
    Unlock();
    for (const auto& page : debug::MakeDebugMenus()) {
        Press(page->GetUICategories().front());
        Press(page->GetUIName());
        EXPECT_TRUE(engine::gui::FindWidget("<b>" + page->GetUIName() + ":</b>") ||
                    engine::gui::FindWidget(page->GetUIName() + ":"))
            << page->GetUIName();
        // One step back leaves the page and the next leaves its category, so the next round finds
        // the categories again.
        Press("Header/<");
        Press("Header/<");
    }
}

TEST_F(DebugPages, CheatsEditTheGameAndAParameterOverrideSurvivesARestart) {
    Boot({.level = 3});
    Unlock();
    for (const char* widget : {"Cheats", "Weapons", "uzi/Equip", "uzi/Gold", "Header/<", "Daily Rewards"})
        Press(widget);
    Fill("Daily reward day field", "9");
    // Days count from 0 and there are seven, so 9 is held to the last one, 6.
    EXPECT_EQ(SaveData().DailyRewardDay, 6);
    Press("Reset data");
    EXPECT_EQ(SaveData().DailyRewardData.size(), 7u);

    for (const char* widget : {"Header/<", "Header/<", "Tools", "Game Parameters"}) Press(widget);
    Fill("ShootRangeFactor/value", "3");
    // The parameter, the weapon and its gold all have to come back from storage here, not from
    // memory.
    Restart();
    EXPECT_EQ(static_cast<float>(GameParameters().ShootRangeFactor), 3);
    EXPECT_EQ(SaveData().CurrentWeapon, WeaponType::UZI);
    EXPECT_TRUE(SaveData().AllWeaponData.at(WeaponType::UZI).IsGolden);
}

TEST_F(DebugPages, CameraPresetsOfOneNameAreToldApart) {
    Boot({.prepare = [](GameSaveData& save) {
        save.CameraPresets = {{"high", {0, 30, -9}, {70, 0, 0}, 30}, {"high", {0, 40, -9}, {80, 0, 0}, 50}};
    }});
    Unlock();
    for (const char* widget : {"Tools", "Camera", "Presets/>", "Preset 2/Load"}) Press(widget);
    // Both presets are called "high". A view of 50 shows that the second was loaded, as the first
    // would give 30.
    EXPECT_EQ(debug::CameraDebug::SavePreset("").FieldOfView, 50);
}

TEST_F(DebugPages, ResettingTheSlotQuitsAndLeavesANewGame) {
    Boot({.level = 3, .coins = 500});
    Unlock();
    for (const char* widget : {"Tools", "Save", "Reset current slot save data"}) Press(widget);
    // The reset ends the game by itself. The test stops here if it did not, since the restart
    // below is meant to begin from the emptied slot.
    ASSERT_FALSE(Game().IsRunning());
    Game().Restart();
    Game().Wait(3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(LevelManager().CurrentLevelIndex(), 0);
}

TEST(FightSimulator, FightsToItsEndFasterUnderShiftAndCountsNoKill) {
    playtest::Session session({.scene = "FightSimulator"});
    ASSERT_EQ(Get<debug::FightSimulator>()->Zombies.size(), 12u);
    // The key is never let go, so the time scale is still 5 when the fight is over.
    engine::Input::QueueKeyDown(Key::LeftShift);
    EXPECT_TRUE(session.WaitUntil([] { return Get<debug::FightSimulator>()->Zombies.empty(); }, 10));
    EXPECT_EQ(engine::Time::Scale(), 5);
    EXPECT_EQ(Get<CrowdController>()->Zombies().Count(), 0);
    EXPECT_EQ(SaveData().KillCount, 0);
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
