/*
 * Follows what the lobby offers after a win: the coin gauge, the fixed offer, the popups, the
 * treasure chests and the reminder with its three chests. Most tests boot with fixed reward
 * formulas and then call Win, which returns to the lobby where these offers appear. Balances are
 * read before an offer is taken and compared afterwards, often across a restart, to show that a
 * reward is paid in full and only once. Rewards that are still flying or waiting are the delicate
 * part, so the order of taps and waits matters.
 */
#include "OfferFixture.h"
#include "engine/assets/Content.h"
#include "engine/base/Build.h"
#include "framework/services/notifications/NotificationManager.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "game/combat/skins/PlayerSkinReference.h"
#include "game/screens/chests/NetworkReminder.h"
#include "game/screens/chests/TreasureChestScreen.h"
#include "game/screens/multiplier/EndLevelCoinMultiplierGauge.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/pickups/TreasureChestObject.h"
#include "game/world/worlds/WorldManager.h"
#include "support/ShippedLevels.h"

namespace game {
namespace {

using namespace Shortcuts;
using testing::ElementsAre;

constexpr const char* kGauge = "EndLevelCoinMultiplierGauge";

class LobbyOffers : public OfferFixture {
protected:
    /// With chests whose amounts are certain: 600 coins and 60 gems in all from the reminder.
    void BootForPopups(std::vector<std::pair<std::string, std::string>> parameters = {}, int level = 3) {
        // These settings are added to the caller's, so a test names only what it varies. A random
        // percentage of 0 removes the spread around the formulas' results.
        parameters.insert(parameters.end(), {{"TreasureChestCoinRandomPercentage", "0"},
                                             {"TreasureChestGemRandomPercentage", "0"},
                                             {"NetworkReminderCoinRewardFormula", "600"},
                                             {"NetworkReminderGemRewardFormula", "60"},
                                             {"EnableBonusLevel", "false"}});
        Boot({.level = level,
              .prepare = [](GameSaveData& save) { save.SectionData["Z1-4"].Unlocked = true; },
              .session = {.parameters = parameters}});
    }
    /// Wins, and dismisses the popup that follows.
    std::string PopupAfterAWin() {
        Win();
        // Returns the first view of this list that is showing, or "none". Only that one is closed,
        // so a popup that should appear must be listed here.
        for (const char* view : {"RateScreen", "IAPSubsFullscreen", "IAPStarterPackFullscreen", "NetworkReminder",
                                 "NotificationAskPopup"}) {
            if (!IsShowing(view)) continue;
            Tap("Close");
            return view;
        }
        return "none";
    }
    static int RandomSkinsOwned() {
        return static_cast<int>(
            std::ranges::count_if(Get<PlayerSkinReference>()->RandomSkinsToUnlock, PlayerSkin::IsUnlocked));
    }
};

TEST(CoinGauge, ABoundaryBelongsToTheLowerSector) {
    // The values sit close on both sides of an edge: 0.23 is still sector 0 and 0.24 already
    // sector 1, while 0.77 and 0.78 part sectors 3 and 4.
    const std::pair<float, int> cases[] = {{0, 0},     {0.23f, 0}, {0.24f, 1}, {0.42f, 1},
                                           {0.58f, 2}, {0.77f, 3}, {0.78f, 4}};
    for (const auto& [position, sector] : cases) EXPECT_EQ(EndLevelCoinMultiplierGauge::SectorAt(position), sector);
}

TEST_F(LobbyOffers, TheGaugePaysTheSectorItWasStoppedInOnceAndSwingsOnAfterASkippedVideo) {
    BootForPopups();
    Win();
    const engine::Object& view = Views().GetView(kGauge)->Owner();
    // An upward component above 0.999 means the cursor leans less than about 2.6 degrees, well
    // inside the middle sector.
    const auto isUpright = [&] { return view.FindDescendant("Cursor")->Up().y > 0.999f; };
    // The first stop is spent on a skipped video. The gauge has to swing again afterwards, or the
    // wait for the upright cursor could not lead to a second stop.
    Tap("Multiply");
    Tap("Skip");
    Game().Wait(1.2);
    Await("the middle sector", isUpright, 3);
    const float before = Coins();
    Tap("Multiply");
    // Coins arrive bit by bit. The button must be dead from the first of them, while the total is
    // compared only once the gauge has gone.
    Await("the first coins", [&] { return Coins() > before; });
    EXPECT_FALSE(playtest::CanTap("Multiply"));
    Await("the gauge to go", [] { return !IsShowing(kGauge); });
    const float levelCoins = Get<LevelLogic>()->LastLevelCoinAmount() * Get<WorldManager>()->GetCoinMultiplier();
    EXPECT_GT(levelCoins, 0);
    // The middle sector pays three times the level's coins after the world's multiplier. With 40
    // coins and a multiplier of 2 that would be 240.
    EXPECT_EQ(Coins() - before, 3 * levelCoins);
}

TEST_F(LobbyOffers, TheGaugeWaitsForItsLevelAndLeavesWithTheLobbyOrItsTimer) {
    // With 5 as the threshold, the first win from level 3 comes too early and the second is
    // enough.
    BootForPopups({{"FirstRVMinimumLevel", "5"}});
    Win();
    EXPECT_FALSE(IsShowing(kGauge));
    Win();
    EXPECT_TRUE(IsShowing(kGauge));
    // Win has already waited in the lobby with the gauge up, so waiting the full duration again is
    // sure to pass its end.
    Game().Wait(GameParameters().EndLevelCoinMultiplierDuration);
    EXPECT_FALSE(IsShowing(kGauge));
    Win();
    StartLevel();
    EXPECT_FALSE(IsShowing(kGauge));
}

TEST_F(LobbyOffers, TheFixedOfferPaysAtOnceOrRunsOut) {
    Boot({.level = 1, .session = {.assetFolders = {engine::Build::SourceFolder() / "tests/assets/spare_offers"}}});
    // The offer pays the coins of the last level, so a level has to be won before there is an
    // amount to pay.
    Win();
    engine::Object& offer = engine::Instantiate(engine::Content::Template("templates/spare_offers:fixed_offer"));
    VeskLib::UIView& view = *offer.GetComponent<VeskLib::UIView>();
    // Used for both showings. The inner object is switched on again each time before the view is
    // shown.
    const auto show = [&] {
        Game().Frames(2);
        offer.Find("Offer")->SetActive(true);
        view.Show();
        Game().Wait(1);
    };
    show();
    const float before = Coins();
    Tap("TakeOffer");
    EXPECT_GT(Coins(), before);
    // No wait comes between the tap and this check, so the whole amount must be paid immediately.
    EXPECT_EQ(Coins() - before, Get<LevelLogic>()->LastLevelCoinAmount());
    EXPECT_FALSE(view.IsVisible());

    show();
    EXPECT_TRUE(view.IsVisible());
    Game().Wait(GameParameters().EndLevelCoinMultiplierDuration);
    EXPECT_FALSE(view.IsVisible());
}

TEST_F(LobbyOffers, PopupsComeOneAWinByPriorityAndTheQuestionsAreAskedOnce) {
    // Zero lifts the level requirement from both popups, so the first win shows that the rating
    // question goes before the starter pack.
    BootForPopups({{"RatingPopupLevelRequired", "0"}, {"StarterPackPopupLevelRequired", "0"}});
    EXPECT_EQ(PopupAfterAWin(), "RateScreen");
    Game().MoveClock(GameParameters().StarterPackFirstCooldownMinutes * kMinute);
    EXPECT_EQ(PopupAfterAWin(), "IAPStarterPackFullscreen");
    // The third win brings the notification question. It is answered here with Allow instead of
    // being closed by the helper.
    Win();
    Tap("Allow");
    EXPECT_TRUE(Get<VeskLib::NotificationManager>()->NotificationsEnabled());
    Restart();
    EXPECT_EQ(PopupAfterAWin(), "none");
    EXPECT_EQ(SaveData().PopupData["starter_pack"].AppearanceCount, 1);
}

TEST_F(LobbyOffers, AChestInTheWorldPaysOnceAndStaysGone) {
    // Booted at level 3, the coin formula gives 3 * 10 = 30, and the gems are a plain 7.
    BootForPopups({{"TreasureChestCoinRewardFormula", "[level]*10"}, {"TreasureChestGemRewardFormula", "7"}});
    const engine::Ref<TreasureChestObject> chest = engine::Scenes::FindAll<TreasureChestObject>().at(0);
    Player().Teleport(chest->Owner().Position() - engine::Vec3(0, 0, 1.3f));
    Tap("OpenChest");
    Game().Wait(0.5);
    EXPECT_FALSE(playtest::CanTap("Collect"));
    Tap("Collect");
    Game().Wait(0.5);
    // A Ref turns false when its object is destroyed, so this shows that the chest has left the
    // world.
    EXPECT_FALSE(chest);
    Restart();
    // Exact totals after the restart show both that the payment was saved and that it was not made
    // twice.
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(SaveData().OpenedChest.size(), 1u);
}

TEST_F(LobbyOffers, AChestOfCardsGrantsThemAllAndTwoTouchesHurryIt) {
    BootForPopups();
    TreasureChestScreen& screen =
        *Views().GetView("BigTreasureChestScreen")->Owner().GetComponent<TreasureChestScreen>();
    const auto open = [&](int touches) {
        screen.Show({.reward = &Get<DroneManager>()->GetDroneModuleReward(EDroneModuleType::TESLA)->Owner(),
                     .rewardQuantity = 3});
        Game().Wait(0.3);
        for (int touch = 0; touch < touches; ++touch) Game().TapAt({0.5f, 0.5f});
        int frames = 0;
        // Counts frames until the cards can be collected. The limit of 600 keeps a screen that
        // never finishes from hanging the loop.
        for (; frames < 600 && !playtest::CanTap("Collect"); ++frames) Game().Frames();
        Game().Wait(0.5);
        Tap("Collect");
        Await("the screen to go", [] { return !IsShowing("BigTreasureChestScreen"); });
        Game().Wait(0.2);
        return frames;
    };
    const int unhurried = open(1);
    // The run with one touch sets the measure: if it took 200 frames, two touches must need fewer
    // than 150.
    EXPECT_LT(open(2), unhurried * 0.75);
    // Two chests of three cards each, so hurrying must not lose any.
    EXPECT_EQ(SaveData().DroneModulesData[EDroneModuleType::TESLA].Quantity, 6);
}

TEST_F(LobbyOffers, TheReminderGivesThreeChestsAndASkinEvenToAPlayerWhoLeavesHalfway) {
    EXPECT_THAT(NetworkReminder::Split(10), ElementsAre(1, 2, 6));
    BootForPopups({{"NetworkReminderPackPopupLevelRequired", "0"}, {"NetworkReminderPackFirstCooldownMinutes", "0"}});
    // Coins come as 100, 150 and 353, together 603, and gems as 10, 15 and 35, together 60.
    constexpr int kCoins = 100 + 150 + 353, kGems = 10 + 15 + 35;
    Win();
    const float coins = Coins(), gems = Gems();
    Tap("OpenChests");
    for (int chest = 0; chest < 3; ++chest) Tap("Collect");
    EXPECT_EQ(Coins(), coins + kCoins);
    EXPECT_EQ(RandomSkinsOwned(), 1);

    Game().Wait(0.5);
    // The second claim is broken off after one chest by taking the focus away. The other two
    // chests and the skin must still be granted, and the lobby must be usable again.
    Views().ShowView("NetworkReminder");
    Game().Wait(0.5);
    Tap("OpenChests");
    Tap("Collect");
    Game().Wait(1);
    Game().SetFocus(false);
    Game().SetFocus(true);
    Game().Wait(1);
    EXPECT_TRUE(playtest::CanTap("Start"));
    Restart();
    // Measured from before the first claim: two full claims make 1206 coins and 120 gems, even
    // though only four chests were collected by hand.
    EXPECT_EQ(Coins(), coins + 2 * kCoins);
    EXPECT_EQ(Gems(), gems + 2 * kGems);
    EXPECT_EQ(RandomSkinsOwned(), 2);
    EXPECT_EQ(SaveData().NetworkReminderClaimCount, 2);
}

TEST_F(LobbyOffers, ChestsClaimedAsTheHelicopterIsCalledOpenAfterTheLanding) {
    // The last level of world 0 is needed because the tap on NextWorld depends on a world having
    // just been finished.
    BootForPopups({{"NetworkReminderPackPopupLevelRequired", "0"}, {"NetworkReminderPackFirstCooldownMinutes", "0"}},
                  test::levels::LastOfWorld(0));
    Win();
    const float coins = Coins();
    Tap("OpenChests");
    Game().Wait(0.8);
    // Tapped after the chests are claimed but before any is collected, so the claim has to survive
    // the journey.
    Tap("NextWorld");

    Await(
        "the recap's button", [] { return playtest::CanTap("FlyOn"); }, 30);
    Tap("FlyOn");
    Await(
        "the first chest", [] { return playtest::CanTap("Collect"); }, 30);
    // The world has already changed when the first chest can be collected, which shows that the
    // chests waited for the landing.
    EXPECT_EQ(Get<WorldManager>()->GetCurrentWorldIndex(), 1);
    for (int chest = 0; chest < 3; ++chest) Tap("Collect");
    EXPECT_EQ(Coins(), coins + 100 + 150 + 353);
    Game().Wait(1);
    EXPECT_TRUE(playtest::CanTap("Start"));
}

}  // namespace
}  // namespace game
