/*
 * Turns show and hide calls into platform calls and records in one shared `Status` what is open. A
 * native ad takes a detour: the show call looks for a placeholder in the scene, which calls back
 * here with its rectangle, and only then is the platform asked to draw. The switches are read
 * again on each call, so a change takes effect at the next one.
 */
#include "publishing/ads/AD.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Scene.h"
#include "publishing/ads/AdNames.h"
#include "publishing/ads/AdPlaceholders.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/GameTest.h"
#include "publishing/sdk/IPublisherPlatform.h"

// The facade's state, the banner and the native ads. Videos and interstitials have files of their own.
namespace Relay::AD {

using namespace engine;
using GameTest::Switches;

namespace {

RunLocal<Status> status;

struct ClickRegistry {
    ClickRegistry() {
        Publisher().onAdClicked = [this](const std::string& adName) { handlers.try_emplace(adName); };
    }

    std::map<std::string, std::vector<Action>> handlers;
};
RunLocal<ClickRegistry> clicks;

template <class Placeholder>
void ShowLoadMsg(bool high) {
    if (Switches().skipLoadmsg) return;
    const Ref<Placeholder> placeholder = Scenes::FindFirst<Placeholder>();
    // Without a placeholder in the scene the request is dropped and the status stays as it was.
    if (!placeholder) return;
    placeholder->OpenLoadMsgRect();
    status->isLoadMsgOpened = true;
    status->isShowingH = high;
}

}  // namespace

Status& State() {
    return *status;
}

bool HaveNoAD() {
    // The debug route needs all three switches; `noAd` in the status is enough by itself.
    return (Switches().isEnabled && Switches().useAdDebug && Switches().debugNoAd) || status->noAd;
}

void OpenBanner() {
    if (Switches().skipBanner || status->isBannerShowing) return;
    Publisher().OpenAd(AdNames::Banner, {});
    status->isBannerShowing = true;
}

void CloseBanner() {
    // Sent to the platform even if no banner is showing.
    status->isBannerShowing = false;
    Publisher().CloseAd(AdNames::Banner);
}

void ShowHutui() {
    if (!Switches().OpenHutui) return;
    Log::Info("=========> ShowHutui        deepWillRestore:{}", status->hutuiDeepWillRestore);
    if (status->hutuiDeepWillRestore > 0) return;
    const Ref<AdHutui> placeholder = Scenes::FindFirst<AdHutui>();
    // A screen without a place for the ad closes the one that may still be open from before.
    placeholder ? placeholder->OpenHutuiRect() : HideHutui(false);
}

void HideHutui(bool willRestore) {
    if (!Switches().OpenHutui) return;
    int& depth = status->hutuiDeepWillRestore;
    Log::Info("=========> HideHutui        willRestore:{} deepWillRestore:{}", BoolText(willRestore), depth);
    // Two hides with true take the depth from 0 to 2, and `ShowHutui` returns early. One hide with
    // false sets it to 0, however deep it was.
    depth = willRestore ? depth + 1 : 0;
    CloseHutui();
}

void CloseHutui() {
    if (!Switches().OpenHutui) return;
    // The depth is left alone, so closing directly doesn't lift an earlier hide.
    status->isHutuiOpened = false;
    Log::Info("=========> AD CloseHutui");
    Publisher().CloseAd(AdNames::Hutui);
}

void OpenHutuiRect(RectTransform& place) {
    status->isHutuiOpened = true;
    Publisher().OpenNativeAd(place, AdNames::Hutui);
}

void ShowLoadMsgL() {
    ShowLoadMsg<AdLoadMsgL>(false);
}

void ShowLoadMsgH() {
    Log::Info("ShowLoadMsgH()");
    ShowLoadMsg<AdLoadMsgH>(true);
}

void CloseLoadMsg() {
    if (Switches().skipLoadmsg) return;
    Log::Info("=========> AD CloseLoadMsg");
    Publisher().CloseAd(AdNames::LoadMsg);
    // `isShowingH` keeps its last value, so it means something only while this flag is true.
    status->isLoadMsgOpened = false;
}

void OpenLoadMsgRect(RectTransform& place) {
    Publisher().OpenNativeAd(place, AdNames::LoadMsg);
}

void CloseAD(const std::string& adName) {
    if (!adName.empty()) Publisher().CloseAd(adName);
}

void RegisterAdClicked(const std::string& adName, Action onClick) {
    if (adName.empty() || !onClick) return;
    // Removing an equal handler first keeps it from being held twice.
    UnRegisterAdClicked(adName, onClick);
    clicks->handlers[adName].push_back(onClick);
}

void UnRegisterAdClicked(const std::string& adName, const Action& onClick) {
    std::erase(clicks->handlers[adName], onClick);
}

}  // namespace Relay::AD
