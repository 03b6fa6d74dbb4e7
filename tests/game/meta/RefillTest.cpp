/*
 * Checks the two counters that pay for starting a level, lives and energy, of which parameters
 * make one, the other or neither active. The tests cover refilling while the game runs and while
 * it is away, the popups that give a refill for a video and then start the level, and the objects
 * that show or hide with the mode. An amount of -1 in the save marks a counter that is not in use.
 */
#include "engine/assets/Content.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "framework/parameters/ParameterValue.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/meta/energy/EnergyManager.h"
#include "game/meta/energy/LifeManager.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/worlds/WorldManager.h"
#include "support/MetaFixture.h"

namespace game {
namespace {

using namespace Shortcuts;

class RefillTest : public MetaFixture {
protected:
    // Finds the counter even while it is hidden, which the checks of IsActive depend on. The home
    // screen must exist, since the result is dereferenced unchecked.
    static engine::Object& Counter(const std::string& name) {
        return *Get<VeskLib::UIViewManager>()->GetView("HomeScreen")->Owner().FindDescendant(name);
    }
    void ShowPopup(const std::string& view) {
        Get<VeskLib::UIViewManager>()->ShowView(view);
        // Gives the popup time to open before a test taps on it.
        Game().Wait(0.6);
    }
};

TEST_F(RefillTest, OnlyTheActiveCounterIsCappedAndRefills) {
    Boot({.session = {.parameters = {{"LifeRefillDuration", "10"}}}});
    LifeManager& lives = *Get<LifeManager>();
    // The lives are full at the start, so adding five leaves them at the cap of 10.
    lives.AddLife(5);
    EXPECT_EQ(lives.Amount(), 10);
    // Taking more than there are stops at zero. With a refill every 10 seconds, nothing has come
    // after 9.9 and one life has after 10.1.
    lives.ConsumeLife(12);
    Game().Wait(9.9);
    EXPECT_EQ(lives.Amount(), 0);
    Game().Wait(0.2);
    EXPECT_EQ(lives.Amount(), 1);
    // Lives are the active counter, so setting the energy is ignored and it stays at -1.
    Get<EnergyManager>()->SetEnergy(3);
    EXPECT_EQ(Save().AvailableEnergy, -1);
    EXPECT_TRUE(Counter("Lives").IsActive());
    EXPECT_FALSE(Counter("Energy").IsActive());
}

TEST_F(RefillTest, ATouchOnTheCounterOfUnlimitedLivesOrEnergyOpensNothing) {
    const struct {
        const char *lives, *counter, *popup;
    } cases[] = {{"true", "Lives", "LifePopupScreen"}, {"false", "Energy", "EnergyPopupScreen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        BootMeta({.session = {.parameters = {{"EnableLifeSystem", c.lives}}}});
        engine::Object& counter = Counter(c.counter);
        ASSERT_TRUE(counter.IsActive());
        // TapAt takes a share of the screen, so the pixel centre is divided by the screen's size.
        // The touch goes to the place and not to a named button, as there need be none.
        Game().TapAt(engine::RectTransform::Of(counter).ScreenRect().Center() / engine::Screen::Size());
        Game().Wait(1);
        EXPECT_FALSE(IsShowing(c.popup));
    }
}

TEST_F(RefillTest, TheTimeAwayIsCaughtUp) {
    Boot({.session = {.parameters = {{"EnableLifeSystem", "false"}, {"EnergyRefillDuration", "1000"}}}});
    struct Case {
        double away;
        int amount;
        float left;
    };
    // Starting from 3 with 400 seconds to the next refill: 300 away gives nothing and leaves 100.
    // 2500 away gives one after 400 and two more in the next 2000; the 100 left over make 3 + 1 +
    // 2 = 6 with 900 to go. 3e9 seconds is more than a 32-bit int holds and must simply fill the
    // counter to 10, with nothing left to wait for.
    for (const Case& c : {Case{300, 3, 100}, Case{2500, 6, 900}, Case{3e9, 10, 0}}) {
        Save().AvailableEnergy = 3;
        Save().EnergyRefillCooldown = 400;
        Game().MoveClock(c.away);
        Restart();
        EXPECT_EQ(Save().AvailableEnergy, c.amount) << c.away;
        // The tolerance allows for the seconds that the restart itself takes.
        EXPECT_NEAR(Save().EnergyRefillCooldown, c.left, 10) << c.away;
    }
}

TEST_F(RefillTest, ThePopupPaysForAVideoAndStartsTheLevel) {
    Boot({.session = {.parameters = {{"EnableLifeSystem", "false"}, {"FreeStartAfterEnergyRV", "false"}}}});
    Get<EnergyManager>()->SetEnergy(0);
    ShowPopup("EnergyPopupScreen");
    Tap("Watch");
    AwaitState(VeskLib::EGameState::INGAME);
    // Read once the level runs, so this is what remains after both the video's reward and the
    // start.
    EXPECT_EQ(Save().AvailableEnergy, 4);
    EXPECT_FALSE(IsShowing("EnergyPopupScreen"));
}

TEST_F(RefillTest, ThePopupLeadsToABonusLevelsArena) {
    BootMeta();
    // Set before the popup opens, so that the start it leads to offers the arena first.
    Get<LevelLogic>()->ForceSetLevelBonus(true);
    ShowPopup("LifePopupScreen");
    Tap("Watch");
    Tap("EnterArena");
    AwaitState(VeskLib::EGameState::INGAME);
    EXPECT_TRUE(Get<BonusLevelManager>()->IsArenaLoaded());
}

TEST_F(RefillTest, ThePopupStartsNoLevelInAFinishedWorld) {
    BootMeta();
    WorldManager& worlds = *Get<WorldManager>();
    // The current level is the first of the next world, which means that this world has no level
    // left to start.
    LevelManager().SetCurrentLevelIndex(worlds.GetWorldStartLevel(worlds.NextWorldDefinition()));
    Get<LifeManager>()->SetLife(0);
    ShowPopup("LifePopupScreen");
    Tap("Watch");
    Await("the lives", [] { return Save().AvailableLife > 0; });
    // The lives have arrived; the extra second gives an unwanted start time to show itself.
    Game().Wait(1);
    EXPECT_EQ(State(), VeskLib::EGameState::LOBBY);
}

TEST_F(RefillTest, ModeSwitchesShowAndWordTheirObjects) {
    Boot({.session = {.assetFolders = {engine::Build::SourceFolder() / "tests/assets/spare_offers"}}});
    const struct {
        bool interstitials, payToPlay, lives;
        const char *shown, *wording;
    } cases[] = {
        {true, true, true, "Life Both Ads", "ui_pack_pro"},
        {true, true, false, "Energy Both Ads", "ui_pack_premium"},
        {true, false, true, "NotBoth Ads", "ui_pack_starter"},
        {false, true, true, "Life NotBoth NoAds", "ui_pack_characters"},
        {false, false, false, "NotBoth NoAds", "ui_pack_weapons"},
    };
    for (const auto& c : cases) {
        GameParameters().EnableInterstitial.SetValue("EnableInterstitial", c.interstitials, false);
        GameParameters().EnablePayToPlay.SetValue("EnablePayToPlay", c.payToPlay, false);
        GameParameters().EnableLifeSystem.SetValue("EnableLifeSystem", c.lives, false);
        // Created after the parameters are set, so a new copy starts out with the values of its
        // own case.
        const engine::Object& root = engine::Instantiate(engine::Content::Template("templates/spare_offers:switches"));
        Game().Frames(2);
        std::string shown;
        for (const engine::Object* child : root.Children()) {
            // Joins the names of the active children in their order, which makes an object too
            // many fail as surely as a missing one.
            if (child->IsActive()) shown += (shown.empty() ? "" : " ") + child->Name();
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_THAT(root.GetComponent<VeskLib::TranslateText>()->Text(), testing::HasSubstr(c.wording));
    }
}

TEST_F(RefillTest, WithoutPayToPlayThereIsNoCounter) {
    Boot({.session = {.parameters = {{"EnablePayToPlay", "false"}}}});
    Game().Wait(1);
    EXPECT_FALSE(Counter("Lives").IsActive() || Counter("Energy").IsActive());
    // With neither counter in use, even the lives hold the mark -1.
    EXPECT_EQ(Save().AvailableLife, -1);
}

}  // namespace
}  // namespace game
