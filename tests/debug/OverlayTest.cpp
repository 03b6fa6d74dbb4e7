/*
 * Tests the debug overlay in an app run: how it is opened and unlocked, what outlasts a restart,
 * and how its cheats and its console limit their values. Tests unlock it with the D key and the
 * password, then tap through its pages by widget name. Results are read from the services behind
 * the pages, or from whether a widget can be found.
 */
#include "debug/console/IngameLog.h"
#include "debug/overlay/DebugManager.h"
#include "engine/canvas/Button.h"
#include "engine/platform/Screen.h"
#include "framework/core/save/SaveManager.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/ui/localisation/I18n.h"
#include "support/AppRun.h"
#include "support/GuiInput.h"

namespace debug {
namespace {

using namespace engine;
using namespace VeskLib;

class DebugOverlay : public testing::Test {
protected:
    void Unlock() {
        test::PressKey(run, Key::D);
        test::TypeInto(run, "Password", Get<DebugManagerSettings>()->DebugManagerPassword);
    }
    void Tap(std::initializer_list<const char*> widgets) {
        for (const char* widget : widgets) test::TapWidget(run, widget);
    }

    test::AppRun run;
};

TEST_F(DebugOverlay, NineTapsOpenItAndOnlyThePasswordUnlocksIt) {
    const auto tapCorner = [&](std::pair<int, int> corner) {
        // A corner is a pair of signs around the middle of the screen: (1, -1) would be tapped at
        // 0.75 of the width and 0.25 of the height.
        const Vec2 point = Screen::Size() * (0.5f + Vec2(corner.first, corner.second) * 0.25f);
        Input::QueueTouchDown(point);
        Input::QueueTouchUp(point);
        run.Frames(test::kGuiSettleFrames);
    };
    tapCorner(DebugManager::s_touchCorners[0]);
    tapCorner(DebugManager::s_touchCorners[1]);  // a false start
    // The whole sequence follows the two stray taps, so those must not spoil it. The check before
    // each tap shows that the overlay doesn't open early.
    for (const auto& corner : DebugManager::s_touchCorners) {
        EXPECT_FALSE(Get<DebugManager>()->ShouldShow());
        tapCorner(corner);
    }
    test::TypeInto(run, "Password", "quincelodge");
    EXPECT_FALSE(gui::FindWidget("Tools"));
    Tap({"X"});
    EXPECT_FALSE(Get<DebugManager>()->ShouldShow());

    Unlock();
    // The unlocking is remembered: after the restart the D key leads straight to the pages, with
    // no password typed.
    run.Restart();
    test::PressKey(run, Key::D);
    EXPECT_TRUE(gui::FindWidget("Tools"));
}

TEST_F(DebugOverlay, ItsButtonAppearsOnceItHasBeenUnlocked) {
    const Object& view = run.Spawn(
        "{template: templates/ui/view, UIView: {m_hideOnStart: false}, children: [{template: "
        "templates/debug/button}]}");
    Button& button = *view.Children().back()->GetComponent<Button>();
    run.Frames(2);
    // The button's object is there from the start, but its component stays disabled until the
    // password has been given.
    EXPECT_FALSE(button.IsEnabled());
    Unlock();
    Tap({"X"});
    EXPECT_TRUE(button.IsEnabled());
    button.onClick();
    EXPECT_TRUE(Get<DebugManager>()->ShouldShow());
}

TEST_F(DebugOverlay, ALanguageAndATagSurviveARestartAndSoDoesTheChoiceOfSlot) {
    Unlock();
    Tap({"Tools", "Language", "Set english", "<", "Performance", "Display FPS"});
    // The restart has to cope with this stored value and still bring back the language and the FPS
    // display.
    Get<DebugManager>()->Tags().Set("dm_ui_size", true);  // of the wrong type
    run.Restart();
    test::PressKey(run, Key::D);
    EXPECT_EQ(I18n::LoadedLanguage(), "english");
    EXPECT_TRUE(gui::FindWidget("FPS:"));

    Tap({"Tools", "Save"});
    // The spaces around the name are dropped, so the slot is found as "second" below.
    test::TypeInto(run, "New slot", " second ");
    Tap({"Add new slot", "second/Load"});
    run.Restart();
    EXPECT_EQ(SaveManager::Instance().GetActiveSlot(), "second");
}

TEST_F(DebugOverlay, CheatsKeepTheWalletAndTheLevelInRange) {
    Unlock();
    // The gems go from 10 down by 100k, which would be below zero, so the wallet holds them at 0.
    Tap({"Cheats", "Currency", "Coin/100", "Gem/10", "Gem/-100k", "<", "Level System"});
    EXPECT_EQ(Inventory().GetMoney(MainCurrency()), 100);
    EXPECT_EQ(Inventory().GetMoney(HardCurrency()), 0);
    // The rounds build on each other: after "7" the level is still 7 with "7x", and "-3" is raised
    // to 0.
    for (const auto& [text, level] : {std::pair("7", 7), {"7x", 7}, {"-3", 0}}) {
        test::TypeInto(run, "Level", text);
        Tap({"Set Level"});
        EXPECT_EQ(LevelManager().CurrentLevelIndex(), level) << text;
    }
}

TEST_F(DebugOverlay, TheConsoleCountsEverythingButKeepsThirty) {
    IngameLog& log = *Get<IngameLog>();
    log.Clear();
    // This logs 31 warnings, 0 to 30. The list keeps thirty, so "0" has been dropped and "1" is
    // the oldest left.
    for (int i = 0; i <= 30; ++i) Log::Warning("{}", i);
    EXPECT_EQ(log.WarningCount, 31);
    EXPECT_EQ(log.Logs.front().logString, "1");
}

}  // namespace
}  // namespace debug
