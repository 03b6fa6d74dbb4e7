/*
 * Tests the advertising layer against a scripted local platform. The fixture's callbacks append
 * words to one string, so a test can check which of them ran, in what order and whether at once or
 * only after some frames. Other tests spawn the layer's components into a running app and follow
 * the shared ad state, the debug switches or the time scale as objects are switched on and off.
 */
#include "engine/base/Time.h"
#include "framework/services/ads/AdManager.h"
#include "framework/services/levels/VLevelManager.h"
#include "publishing/ads/AD.h"
#include "publishing/edition/GameTest.h"
#include "publishing/local/LocalAnalytics.h"
#include "publishing/local/LocalPlatform.h"
#include "support/AppRun.h"

namespace Relay {
namespace {

using namespace testing;

class Ads : public Test {
protected:
    Action Note(std::string what) {
        return [this, what] { heard += what + " "; };
    }
    void OpenPlaque() {
        AD::MyOpenPlaque(
            "game_win", [this](bool) { heard += "played "; }, Note("failed"), Note("notReady"), Note("done"));
    }
    void OpenVideo() { AD::OpenVideo("coin_mfzs", Note("played"), Note("failed"), Note("notReady"), Note("done")); }
    // Empties the string as it hands it over, so each check sees only what came since the last
    // one.
    std::string TakeHeard() { return std::exchange(heard, ""); }

    // Must stay above script, which is bound to the current platform while the fixture is built;
    // members are made in the order they are declared.
    test::AppRun run;
    LocalPlatform::Script& script = LocalPlatform::Current().script;
    std::string heard;
};

TEST_F(Ads, AVideoAnswersLaterWithOneOutcomeAndThenCompletes) {
    // Registered first on purpose: its exception must be logged and must not keep the handler
    // after it from hearing of the video.
    AD::RegEventVideoPlayed([](const std::string&) { throw std::runtime_error("broken"); });
    AD::RegEventVideoPlayed([this](const std::string& name) { heard += "+" + name + " "; });
    AD::RegEventVideoFailed([this](const std::string& name) { heard += "-" + name + " "; });
    const std::pair<ADResult, const char*> cases[] = {{ADResult::Success, "played +coin_mfzs done "},
                                                      {ADResult::Failed, "failed -coin_mfzs done "},
                                                      {ADResult::NotReady, "notReady done "},
                                                      {ADResult(7), "done "}};
    for (const auto& [result, expected] : cases) {
        script.adResult = [answer = result](const std::string& name) { return AdResultRecord{name, answer}; };
        OpenVideo();
        // Nothing may be heard before a frame has run, so callers can rely on never being called
        // back from inside OpenVideo.
        EXPECT_EQ(heard, "");
        run.Frames(5);
        EXPECT_EQ(TakeHeard(), expected);
    }
    EXPECT_THAT(run.TakeErrors(), ElementsAre("eventVideoPlayed EXCPTION : broken"));

    GameTest::Switches().isSkipVideoAd = true;
    OpenVideo();
    // Skipping the video keeps the same promise: the answer is success, but it still comes a frame
    // later.
    EXPECT_EQ(heard, "");
    run.Frames();
    EXPECT_THAT(heard, StartsWith("played"));
    run.TakeErrors();
}

TEST_F(Ads, InterstitialsPassTheirGatesAndCallersGoOn) {
    VeskLib::LevelManager().SetCurrentLevelIndex(1);
    OpenPlaque();
    // At level index 1 the answer comes at once, with no frame in between.
    EXPECT_EQ(TakeHeard(), "failed done ");

    VeskLib::LevelManager().SetCurrentLevelIndex(2);
    OpenPlaque();
    run.Frames(2);
    EXPECT_EQ(TakeHeard(), "notReady done ");

    // With level 2 refused by the platform, the caller hears "played" at once, so the game goes on
    // as if the interstitial had been shown.
    script.isAdAllowedAtLevel = [](const std::string&, int level) { return level != 2; };
    OpenPlaque();
    EXPECT_EQ(TakeHeard(), "played done ");
}

TEST_F(Ads, ReadinessIsCachedAndASubscriptionCanEndItself) {
    int questions = 0;
    // The first two questions are answered with no and later ones with yes; the count shows when
    // the cache was used instead.
    script.isAdReady = [&](const std::string&) { return ++questions > 2; };
    AD::IsVideoReady_Lazy("skin");
    run.Wait(4.9f);
    AD::IsVideoReady_Lazy("skin");
    // The second call comes 4.9 seconds after the first and must be served from the cache. Only
    // the reset makes the third call ask again.
    EXPECT_EQ(questions, 1);
    AD::ResetVideoReady_Lazy("skin");
    AD::IsVideoReady_Lazy("skin");
    EXPECT_EQ(questions, 2);

    questions = 0;
    // Declared apart from its assignment because the callback captures it by reference to end its
    // own subscription. It must live until then.
    std::shared_ptr<AD::SubscribeInfo> subscription;
    subscription = AD::SubscribeVideoReady("skin", true, 0.2f, 0, false, [&](bool ready) {
        EXPECT_TRUE(ready);
        AD::UnsubscribeVideoReady(subscription);
    });
    run.Wait(1.5f);
    EXPECT_EQ(questions, 2);
    run.Wait(5);
    // The third question is the first to get a yes, and the callback then unsubscribes, so five
    // seconds add only one more.
    EXPECT_EQ(questions, 3);
}

TEST_F(Ads, APanelMovesTheNativeAdsAndUndoesExactlyThat) {
    run.Spawn("{AdHutui: {}, AdLoadMsgH: {}, AdLoadMsgL: {}}");
    AD::HideHutui(true);
    AD::ShowHutui();
    // After HideHutui(true) a call to show it has no effect until HideHutui(false) lifts the ban.
    EXPECT_FALSE(AD::State().isHutuiOpened);
    AD::HideHutui(false);
    AD::ShowHutui();
    AD::ShowLoadMsgH();

    engine::Object& panel = run.Spawn("MyPanelSetAdsStatus: {showLoadMsg: true, showLoadMsgLow: true}");
    EXPECT_FALSE(AD::State().isHutuiOpened);
    EXPECT_FALSE(AD::State().isShowingH);
    panel.SetActive(false);
    // Hiding the panel brings back all that was open before it: the hutui ad, the loading message
    // and its H form.
    EXPECT_TRUE(AD::State().isHutuiOpened && AD::State().isLoadMsgOpened && AD::State().isShowingH);

    AD::CloseLoadMsg();
    panel.SetActive(true);
    // This time nothing was open before, so the message is the panel's own and must go when the
    // panel does.
    EXPECT_TRUE(AD::State().isLoadMsgOpened);
    panel.SetActive(false);
    EXPECT_FALSE(AD::State().isLoadMsgOpened);
}

TEST_F(Ads, APanelMayBringItsOwnNativeAdInPlaceOfTheLoadingMessage) {
    run.Spawn("{AdHutui: {}, AdLoadMsgH: {}, AdLoadMsgL: {}}");
    AD::ShowLoadMsgL();
    engine::Object& panel = run.Spawn("{MyPanelSetLoadMsg: {}, MyActive: {}}");
    run.Frames(2);
    // While this panel is active, the hutui ad takes the place of the loading message; switching
    // it off swaps them back.
    EXPECT_TRUE(AD::State().isHutuiOpened && !AD::State().isLoadMsgOpened);
    panel.SetActive(false);
    EXPECT_TRUE(!AD::State().isHutuiOpened && AD::State().isLoadMsgOpened && AD::State().isShowingH);
}

TEST_F(Ads, DebugSwitchesLeftInASceneRemoveThemselves) {
    GameTest::Switches().useAdDebug = true;
    // The reference turns false once its object is destroyed, which is how the test sees the
    // component's object go.
    const engine::Ref<engine::Object> leftBehind = &run.Spawn("AdDebug: {noAd: true}");
    run.Frames(2);
    EXPECT_FALSE(leftBehind);
    EXPECT_FALSE(GameTest::Switches().useAdDebug);
}

TEST_F(Ads, TheFrameworksHandlerWaitsForTheSdkAndPausesForItsAds) {
    LocalAnalytics::Current().script.adsInitialized = false;
    engine::Object& handler = run.Spawn("PublisherAdHandler: {}");
    VeskLib::AdEvents& events = Analytics().Ads().events;
    EXPECT_FALSE(VeskLib::Get<VeskLib::AdManager>()->CheckIsInitialized());
    events.OnInitialized();
    EXPECT_TRUE(VeskLib::Get<VeskLib::AdManager>()->CheckIsInitialized());

    events.OnRewardedVideoAdStarted();
    EXPECT_EQ(engine::Time::Scale(), 0);
    events.OnRewardedVideoAdClosed();
    EXPECT_EQ(engine::Time::Scale(), 1);
    // An inactive handler must no longer listen to ad events, so a video that starts now leaves
    // the time scale at 1.
    handler.SetActive(false);
    events.OnRewardedVideoAdStarted();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

}  // namespace
}  // namespace Relay
