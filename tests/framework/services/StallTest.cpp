/*
 * Plays a small stall scene through a playtest session, tapping and dragging as a player would,
 * and checks the shop, currency effects, ad button and level map together. Taps find objects by
 * name, and each is followed by a wait long enough for the animation it starts. Money in the
 * inventory is the main evidence, since prices and rewards show there exactly. Several tests
 * restart the session in the middle of an effect to see what was saved. After each test the
 * fixture also demands that no error was logged.
 */
#include <gmock/gmock.h>

#include "engine/base/Build.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/services/ads/RewardedAdButton.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/level_map/LevelMapSettings.h"
#include "framework/services/level_map/LevelMapSlot.h"
#include "framework/services/level_map/LevelMapUI.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/services/shop/ShopUIManager.h"
#include "framework/ui/preview/UI3DImage.h"
#include "playtest/Session.h"

namespace VeskLib {
namespace {

using namespace engine;

class Stall : public testing::Test {
protected:
    // Gives the scene a second to start and settle before the first tap.
    Stall() { session.Wait(1); }
    // Checked in the destructor, so a test that passes its own checks still fails if something
    // logged an error on the way.
    ~Stall() override { EXPECT_THAT(session.TakeErrors(), testing::IsEmpty()); }

    static CurrencyFXUI& CoinFX() { return *Scenes::Find("CoinFX")->GetComponent<CurrencyFXUI>(); }
    static float Coins() { return Inventory().GetMoney(MainCurrency()); }
    void Tap(const std::string& name, double thenWait = 1.5) {
        session.Tap(name);
        session.Wait(thenWait);
    }

    playtest::Session session{{.scene = "StallMainScene", .assetFolders = {Build::SourceFolder() / "tests/assets"}}};
};

TEST_F(Stall, ARewardArrivesInSharesAndEndsOnItsExactAmountWhilePaused) {
    std::vector<float> shares;
    int ends = 0;
    Inventory().OnGlobalWalletUpdated.Add(this, [&](auto, float now, float old) { shares.push_back(now - old); });
    // With the scale at zero, the effect can finish just if it runs on unscaled time, as a paused
    // game needs.
    Time::SetScale(0);
    CoinFX().Play(25, true, [&] { ++ends; });
    session.Wait(2);
    // The 25 coins come in ten shares: nine of 2 make 18, and the last brings the remaining 7, so
    // rounding loses nothing.
    EXPECT_THAT(shares, testing::ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 7));
    EXPECT_EQ(Scenes::Find("Coins")->GetComponentInChildren<Text>()->GetText(), "25");
    EXPECT_EQ(Scenes::Find("Coins")->LocalScale(), kOne);

    CoinFX().Play(
        5, false, [&] { ++ends; }, 0);
    // A negative reward pays nothing but still calls its end callback, which makes three ends. The
    // purse is destroyed while the effects are pending, and the 5 must arrive all the same, giving
    // 30.
    CoinFX().Play(-5, false, [&] { ++ends; });
    Destroy(Scenes::Find("Purse"));
    session.Wait(2);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(ends, 3);
}

TEST_F(Stall, LeavingInTheMiddleOfARewardSavesAllOfItOnce) {
    CoinFX().Play(1000);
    session.Wait(1);
    // Makes sure that the reward is really cut in the middle, or the rest of the test would prove
    // nothing.
    ASSERT_THAT(Coins(), testing::AllOf(testing::Gt(0), testing::Lt(1000)));
    // Losing focus saves while part of the reward is outstanding. The total of 1001 after the
    // restart shows that the outstanding part was neither lost nor paid again when play went on.
    session.SetFocus(false);
    session.SetFocus(true);
    CoinFX().Play(1);
    session.Wait(0.5);
    session.Restart();
    EXPECT_EQ(Coins(), 1001);
}

TEST_F(Stall, RandomUnlocksGrowDearerAndWhatIsBoughtCanBeWorn) {
    Inventory().AddMoney(MainCurrency(), 1000);
    Tap("OpenStall");
    // The prices are 100, 150 and 250, which take 1000 to 900, 750 and 500. The fourth round buys
    // nothing, so the balance stays.
    for (const float left : {900.0f, 750.0f, 500.0f, 500.0f}) {
        Tap("Unlock", 1.2);
        Tap("Unlock", 2);  // refused while the pick runs
        EXPECT_EQ(Coins(), left);
    }
    Tap("Slot");
    Tap("Slot#2");
    // Wearing the second item has to replace the first, so one child is left and not two.
    EXPECT_EQ(Scenes::Find("Mannequin")->Children().size(), 1u);
}

TEST_F(Stall, LeavingDuringAPickKeepsWhatWasPaidFor) {
    // Enough for the first two prices, 100 and 150, and nothing over.
    Inventory().AddMoney(MainCurrency(), 250);
    Tap("OpenStall");
    Tap("Unlock", 0.5);
    // The restart comes half a second into the pick. Had the item been lost, the next unlock would
    // cost 100 again and leave 50 or 150, not 0.
    session.Restart();
    session.Wait(1);
    Tap("OpenStall");
    Tap("Unlock");
    EXPECT_EQ(Coins(), 0);  // the second item's price
}

TEST_F(Stall, AModelSlotShowsItsItemOnceBoughtAndDressesThePlayerAlone) {
    const auto colourOf = [](const char* name) {
        return Scenes::Find(name)->GetComponent<Renderer>()->SharedMaterial().Name();
    };
    // The bystander gets one of two colours, so the test notes which one and later checks that
    // dressing the player did not change it.
    const std::string drawn = colourOf("Bystander");
    EXPECT_THAT(drawn, testing::AnyOf("RED", "GREEN"));
    EXPECT_THAT(Scenes::Find("Bystander")->Children(), testing::IsEmpty());  // its list of hats is empty

    Inventory().AddMoney(MainCurrency(), 10);
    Tap("OpenStall");
    Tap("Next");
    // The preview may be inactive at this point, so the search has to include inactive objects.
    const UI3DImage& preview = *Scenes::FindFirst<UI3DImage>(Search::IncludeInactive);
    EXPECT_FALSE(preview.InstancedObject()->IsActive());
    Tap("Unlock", 3);
    EXPECT_TRUE(preview.InstancedObject()->IsActive() && preview.InstancedRenderTexture());
    Tap("ModelSlot");
    EXPECT_EQ(colourOf("Mannequin"), "RED");
    EXPECT_EQ(colourOf("Bystander"), drawn);

    session.Restart();
    session.Wait(1);
    // The worn look must come back from the save without another tap.
    EXPECT_EQ(colourOf("Mannequin"), "RED");
}

TEST_F(Stall, TheVideoButtonRewardsOnlyWhenBypassed) {
    RewardedAdButton& button = *Scenes::FindFirst<RewardedAdButton>();
    const Object& readyIcon = *button.Owner().FindDescendant("Icon");
    const ShopUIManager& reward = *Scenes::FindFirst<ShopUIManager>(Search::IncludeInactive);
    int accepted = 0;
    button.OnRVTriggered.Add(this, [&] { ++accepted; });

    EXPECT_FALSE(readyIcon.IsActive());
    Tap("Watch");
    // With no ad ready, a tap is answered by the failure haptic and is not counted as accepted.
    EXPECT_EQ(Haptics::Played().lastKind, HapticKind::Failure);
    EXPECT_EQ(accepted, 0);

    // Disabling ads lets the tap through to the callback, yet the reward window stays hidden. It
    // opens after the bypass is set on the button itself, which also turns on the ready icon.
    Get<AdManager>()->RewardedAdsDisabled = true;
    Tap("Watch");
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(reward.IsVisible());

    button.SetBypassRV(true);
    EXPECT_TRUE(readyIcon.IsActive());
    Tap("Watch");
    EXPECT_TRUE(reward.IsVisible());
}

TEST_F(Stall, PagesTurnByArrowDotAndALongEnoughSwipe) {
    Tap("OpenStall", 0.2);
    EXPECT_EQ(Scenes::Find("Slot")->LocalScale(), kZero);  // about to pop up, also on the first showing
    session.Wait(1);
    const ShopUIManager& shop = *Scenes::FindFirst<ShopUIManager>();
    // Distances are fractions of the screen, and the page index is read after the turn has had
    // time to finish.
    const auto swipe = [&](Vec2 by) {
        session.Drag({0.5f, 0.55f}, Vec2(0.5f, 0.55f) + by, 0.3);
        session.Wait(0.5);
        return shop.CurrentPageIndex();
    };
    EXPECT_EQ(swipe({-0.1f, 0}), 0);
    // This one is wide enough to count less than its height does: it moves 0.3 up against 0.25
    // across, so it does not turn the page.
    EXPECT_EQ(swipe({-0.25f, 0.3f}), 0);
    EXPECT_EQ(swipe({-0.3f, 0}), 1);
    // A further swipe stays on page 1 instead of wrapping round to 0.
    EXPECT_EQ(swipe({-0.3f, 0}), 1);
    Tap("Previous");
    EXPECT_EQ(shop.CurrentPageIndex(), 0);
    Tap("Dot#2");
    EXPECT_EQ(shop.CurrentPageIndex(), 1);
}

TEST_F(Stall, TheLevelMapShowsThePageOfTheCurrentLevel) {
    // One past the first level of the second page. With 5 slots this would be index 6 on a page of
    // 5 to 9, so the first slot is done, the second current and the third still to do.
    LevelManager().SetCurrentLevelIndex(Get<LevelMapSettings>()->LevelCount + 1);
    Scenes::FindFirst<LevelMapUI>()->RefreshSlots();
    const auto slots = Scenes::FindAll<LevelMapSlot>();
    ASSERT_EQ(std::ssize(slots), Get<LevelMapSettings>()->LevelCount);
    // A tagged level puts its tag before these.
    EXPECT_TRUE(slots[0]->Name().ends_with("done"));
    EXPECT_TRUE(slots[1]->Name().ends_with("current"));
    EXPECT_TRUE(slots[2]->Name().ends_with("todo"));
    EXPECT_LT(Scenes::Find("Track")->GetComponent<Image>()->fillAmount, 0.5f);
}

}  // namespace
}  // namespace VeskLib
