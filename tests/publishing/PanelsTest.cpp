/*
 * Drives the publishing panels by taps, keys and typed text in the kiosk scene and checks rewards,
 * toasts, button texts and tappable elements. The platform script decides whether ads are ready
 * and how they end, so a test can change that midway. Waiting matters as much as tapping, because
 * cards, toasts and panels need time to come and go.
 */
#include "Kiosk.h"
#include "engine/base/Time.h"
#include "engine/canvas/RectTransform.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "publishing/ads/AD.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/edition/GameTest.h"
#include "publishing/gifts/MyGameDataManager.h"
#include "publishing/guide/GuideManager.h"
#include "publishing/panels/GiftButtons.h"
#include "publishing/panels/MyRewardAdButton.h"

namespace Relay {
namespace {

using namespace engine;
using namespace game::Shortcuts;
using playtest::CanTap;
using test::Kiosk;

// An empty result also stands for no toast being found, which lets a test check that one has
// disappeared.
std::string ShownToast() {
    const Ref<Object> toast = Scenes::Find("Toast");
    return toast ? toast->GetComponentInChildren<Text>()->GetText() : "";
}

TEST_F(Kiosk, TheCardPausesTakesTheInputAndAnswersOnce) {
    int rewards = 0, failures = 0;
    On<MyRewardAdButton>("Reward").OnRewarded().Add(this, [&] { ++rewards; });
    On<MyRewardAdButton>("Reward").OnRewardFail().Add(this, [&] { ++failures; });

    session.Tap("Reward");
    // While the card is open, Skip is the one element that takes taps, so the buttons behind it
    // cannot be pressed.
    EXPECT_THAT(playtest::TappableElements(), testing::ElementsAre("Skip"));
    // After 2.8 seconds the game is still paused and unpaid. One second later time runs again and
    // the single reward has arrived.
    session.Wait(2.8);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(rewards, 0);
    session.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(rewards, 1);

    session.Tap("Reward");
    session.Tap("Skip");
    // Long enough for a full video, so a reward that wrongly followed the skip would show up in
    // the count below.
    session.Wait(4);
    session.Tap("Reward");
    session.PressKey(Key::Escape);
    session.Wait(4);
    EXPECT_FALSE(CanTap("Stay")) << "the back key belonged to the card";
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 2);
}

TEST_F(Kiosk, EveryFourthVideoOffersCoinsThatArePaidOnce) {
    const float before = Inventory().GetMoney(MainCurrency());
    for (int i = 0; i < LocalPlatform::kPlayAgainEvery; ++i) Watch("Reward");
    session.Wait(0.5);
    // Worked out once as a fraction of the screen, so the second tap lands on the same spot
    // whether or not the button is still there. The coins must rise by 50, not 100.
    const Vec2 collect = playtest::PointOfElement("Collect") / Vec2(session.Device().screenSize);
    session.TapAt(collect);
    session.TapAt(collect);
    EXPECT_EQ(Inventory().GetMoney(MainCurrency()), before + 50);
}

TEST_F(Kiosk, AButtonWithoutAVideoStepsAsideAndComesBackToItsPlace) {
    Object& button = *Scenes::Find("Reward");
    const Vec3 place = button.Position();
    Script().isAdReady = [](const std::string&) { return false; };
    // Switched off and on after the script has changed, so the button starts over with no video
    // ready.
    button.SetActive(false);
    button.SetActive(true);
    session.Wait(3);
    EXPECT_FALSE(CanTap("Reward"));
    Script().isAdReady = nullptr;
    // No second toggle happens here: the button has to notice by itself, within 2.1 seconds, that
    // videos are ready again.
    session.Wait(2.1);
    EXPECT_LT(glm::distance(button.Position(), place), 0.01f);
}

TEST_F(Kiosk, GemGiftsStartAgainAndPacksStayEarned) {
    Script().adResult = [](const std::string& name) { return AdResultRecord{name, ADResult::Success}; };
    int rewards = 0;
    On<GiftButton>("SmallGems").OnRewarded().Add(this, [&] { ++rewards; });
    MyGameDataManager::inst().SetMonsterData("dazuanshi");
    // The first watch shows 1/2 and pays nothing. The second pays once and puts the text back to
    // 0/2, ready for another round.
    Watch("SmallGems");
    EXPECT_EQ(On<Text>("SmallGems").GetText(), "领取(1/2)");
    EXPECT_EQ(rewards, 0);
    Watch("SmallGems");
    EXPECT_EQ(On<Text>("SmallGems").GetText(), "领取(0/2)");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(MyGameDataManager::inst().GetGiftData("dazuanshi")->watchedTimes, 0);

    Watch("Vip");
    Watch("Vip");
    // The third request is made with no ad reported ready, yet the scripted success still counts
    // and completes 3/3.
    Script().isAdReady = [](const std::string&) { return false; };
    session.Tap("Vip");
    session.Wait(3);
    EXPECT_EQ(On<Text>("Vip").GetText(), "已订阅");
    // With the subscription earned, a further tap just shows the toast.
    session.Tap("Vip");
    EXPECT_EQ(ShownToast(), "已订阅");
    session.Wait(1);
    EXPECT_EQ(On<Text>("VipStatus").GetText(), "订阅(3/3)");
}

TEST_F(Kiosk, RefusedClicksOpenNoVideo) {
    On<GiftButton>("SmallGems").giftName = "unknown";
    session.Tap("SmallGems");
    // Taking the error here is required, since the fixture fails the test for errors left at its
    // end.
    EXPECT_THAT(session.TakeErrors(), testing::ElementsAre("===尚未找到======unknown"));

    On<MyRewardAdButton>("Reward").AdNameStr = "gift_mfzs";
    // Puts the free gem count at its limit, so the click is answered with the cooldown toast and
    // no card opens.
    SaveData().TotalFreeGemsRV = GameParameters().MaxGemsRVBeforeRecharge;
    session.Tap("Reward");
    EXPECT_EQ(ShownToast(), "冷却中");
    EXPECT_FALSE(CanTap("Skip"));

    session.Wait(1);
    GameCtrl::ShowTip("Another");
    EXPECT_EQ(ShownToast(), "Another");
    session.Wait(1.1);
    EXPECT_EQ(ShownToast(), "");
}

TEST_F(Kiosk, TheBackKeyAsksEachTimeOrLeavesItToThePlatform) {
    for (int round = 0; round < 2; ++round) {
        session.PressKey(Key::Escape);
        // The second press must not stack another question, because one tap on Stay has to be
        // enough to reach the buttons again.
        session.PressKey(Key::Escape);
        session.Wait(0.5);
        session.Tap("Stay");
        session.Wait(0.5);
        EXPECT_TRUE(CanTap("Reward"));
    }
    Script().hasExitDialog = true;
    session.PressKey(Key::Escape);
    EXPECT_FALSE(session.IsRunning());
}

TEST_F(Kiosk, TheToolsPayIgnoreANegativeLevelAndSwitchAdsOffOnClosing) {
    Get<VeskLib::UIViewManager>()->ShowView("ToolsPopUp");
    session.Wait(0.5);
    const float before = Inventory().GetMoney(HardCurrency());
    // The valid amount is added in full, while -3 leaves the level index at 0.
    for (const auto& [row, text] : {std::pair("Gems", "70"), {"Level", "-3"}}) {
        session.Tap(std::string(row) + "/Field");
        session.Type(text);
        session.Tap(std::string(row) + "/Apply");
    }
    EXPECT_EQ(Inventory().GetMoney(HardCurrency()), before + 70);
    EXPECT_EQ(LevelManager().CurrentLevelIndex(), 0);

    session.Tap("Ads");
    // The tap alone changes nothing yet. The switch takes effect when the panel closes.
    EXPECT_FALSE(GameTest::Switches().isSkipVideoAd);
    session.Tap("ToolsPopUp/Close");
    session.Wait(0.5);
    EXPECT_TRUE(GameTest::Switches().isSkipVideoAd);
    EXPECT_TRUE(AD::HaveNoAD());
}

TEST_F(Kiosk, AGuideLetsTapsReachOnlyItsTargetAndPutsItsContentBack) {
    auto& guide = Guider::GuideManager::inst();
    EXPECT_FALSE(guide.ShowGuide().IsShowing());

    RectTransform& hint = On<RectTransform>("VipStatus");
    // Parent and position among the siblings are noted before the guide moves the hint under its
    // mask, so that the return can be checked exactly.
    const Ref<Object> parent = hint.Owner().Parent();
    const int index = hint.Owner().SiblingIndex();
    guide.SetGuide({&On<RectTransform>("Reward")}).SetGuideContent({&hint}).ShowGuide();
    EXPECT_EQ(guide.Guide()->Cells().size(), 8u);
    EXPECT_EQ(hint.Owner().Parent()->Name(), "GuideMask");
    // The appended guide has to wait: showing again while the first is open leaves Reward as the
    // one tappable element.
    guide.AppendGuide({&On<RectTransform>("Vip")}).ShowGuide();
    session.Frames();
    EXPECT_THAT(playtest::TappableElements(), testing::ElementsAre("Reward"));

    guide.HideGuide();
    session.Frames(2);
    EXPECT_EQ(hint.Owner().Parent(), parent);
    EXPECT_EQ(hint.Owner().SiblingIndex(), index);
    EXPECT_TRUE(CanTap("Vip"));
}

}  // namespace
}  // namespace Relay
