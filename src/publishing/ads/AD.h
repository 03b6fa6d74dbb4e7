#pragma once

#include <memory>
#include <string>

#include "publishing/sdk/ADResult.h"

namespace engine {
class RectTransform;
}

/// The game's door to advertising, by placement name (AdNames.h). A plaque is an interstitial, hutui is the
/// cross-promotion ad and load msg is the native ad of loading and reward screens.
///
/// A request ends in one of `onPlayed`, `onFailed` and `onNotReady`, and then always in `onCompleted`. The argument of
/// `onPlayed` is the play-again flag. Write handlers as `{this, ...}`, so that they end with their owner.
namespace Relay::AD {

struct Status {
    bool isBannerShowing = false;
    bool noAd = false;
    bool isHutuiOpened = false;
    int hutuiDeepWillRestore = 0;
    bool isLoadMsgOpened = false;
    bool isShowingH = false;  ///< The open loading-message ad is the high one.
    int ecpm = 0;             ///< Of the last rewarded video that was watched.
};
Status& State();
bool HaveNoAD();

// Rewarded videos. They answer in a later frame, and only one may be pending at a time.

void OpenVideo(const std::string& adName, Action onPlayed, Action onFailed = {}, Action onNotReady = {},
               Action onCompleted = {});
void OpenVideo(const std::string& adName, Callback<bool> onPlayed, Action onFailed = {}, Action onNotReady = {},
               Action onCompleted = {});
/// With `isForUI`, a yes is also broadcast to the video-ready handlers.
bool IsVideoReady(const std::string& adName, bool isForUI = true);
/// Asks the platform at most once in five real seconds.
bool IsVideoReady_Lazy(const std::string& adName, bool isForUI = true);
void ResetVideoReady_Lazy(const std::string& adName);

struct SubscribeInfo;
/// Checks after `delay` seconds and, with `loop`, every `interval` seconds (at least 1). `callback` hears of changes
/// only, starting from not ready.
std::shared_ptr<SubscribeInfo> SubscribeVideoReady(const std::string& adName, bool loop, float interval, float delay,
                                                   bool ignoreTimeScale, Callback<bool> callback);
void UnsubscribeVideoReady(const std::string& adName, const Callback<bool>& callback);
void UnsubscribeVideoReady(std::shared_ptr<SubscribeInfo> info);

/// Broadcasts, which carry the placement. Without `multi` a handler is held only once.
using PlacementHandler = Callback<const std::string&>;
void RegEventVideoReady(PlacementHandler handler, bool multi = false);
void RegEventVideoPlayed(PlacementHandler handler, bool multi = false);
void RegEventVideoFailed(PlacementHandler handler, bool multi = false);
void UnRegEventVideoReady(const PlacementHandler& handler);
void UnRegEventVideoPlayed(const PlacementHandler& handler);
void UnRegEventVideoFailed(const PlacementHandler& handler);

// Interstitials. One that a switch or the platform's per-level rule skips counts as played.

/// Fails on the first two levels.
void MyOpenPlaque(const std::string& adName, Callback<bool> onPlayed = {}, Action onFailed = {}, Action onNotReady = {},
                  Action onCompleted = {});
void OpenPlaque(const std::string& adName, Callback<bool> onPlayed = {}, Action onFailed = {}, Action onNotReady = {},
                Action onCompleted = {});
void OpenPlaqueByLevel(const std::string& adName, int level, Callback<bool> onPlayed = {}, Action onFailed = {},
                       Action onNotReady = {}, Action onCompleted = {});
/// The platform chooses the position and never answers, so the handlers hear only of an ad that is not opened.
void OpenAutoPlaqueByLevel(const std::string& adName, int level, Callback<bool> onPlayed = {}, Action onFailed = {},
                           Action onNotReady = {}, Action onCompleted = {});
void OpenAutoPlaqueByLevel(const std::string& adName);
void ClosePlaque(const std::string& adName);

// The banner, and the native ads, which are drawn into the placeholders of the current screen.

void OpenBanner();
void CloseBanner();
void ShowHutui();
/// After a hide that `willRestore`, `ShowHutui` does nothing until there is a hide that won't.
void HideHutui(bool willRestore);
void CloseHutui();
void OpenHutuiRect(engine::RectTransform& place);
void ShowLoadMsgL();
void ShowLoadMsgH();
void CloseLoadMsg();
void OpenLoadMsgRect(engine::RectTransform& place);

void CloseAD(const std::string& adName);
/// Click handlers are only kept: this edition doesn't pass clicks on.
void RegisterAdClicked(const std::string& adName, Action onClick);
void UnRegisterAdClicked(const std::string& adName, const Action& onClick);

}  // namespace Relay::AD
