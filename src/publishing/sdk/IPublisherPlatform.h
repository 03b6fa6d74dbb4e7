#pragma once

#include <cstdint>
#include <string>

#include "engine/base/OrderedMap.h"
#include "publishing/sdk/ADResult.h"

namespace engine {
class RectTransform;
}

namespace Relay {

/// How the platform knows this build and this device.
struct PlatformIdentity {
    std::string channel;
    std::string projectId;
    std::string packageName;
    std::string imei;
    std::string appId;
    std::string appName;
    std::string appKey;
    std::string lsn;
    std::string versionName;
};

struct UpdateInfo {
    enum class Flag { None, Force, Optional };

    bool canUpdate = false;
    std::string versionName;
    std::string tips;
    std::string url;
    Flag flag = Flag::None;
};

enum class SocialKind { Wechat = 1 };

struct SocialUser {
    std::string openid;
    std::string accesstoken;
    std::string nickname;
    std::string headimgUrl;

    DESCRIBE(SocialUser, (), openid, accesstoken, nickname, headimgUrl)
};

enum class PlatformPage { MoreGames, PrivacyPolicy, UserAgreement };

/// The regional publisher's platform. Handlers are called once, in a later frame.
class IPublisherPlatform {
public:
    virtual ~IPublisherPlatform() = default;

    // Ads, by placement.
    virtual void OpenAd(const std::string& placement, AdResultHandler onResult) = 0;
    virtual void OpenAdAtAutoPosition(const std::string& placement) = 0;
    virtual void OpenNativeAd(engine::RectTransform& place, const std::string& placement) = 0;
    /// Closing what is not open is harmless.
    virtual void CloseAd(const std::string& placement) = 0;
    virtual bool IsAdReady(const std::string& placement) = 0;
    virtual bool IsAdAllowedAtLevel(const std::string& placement, int levelIndex) = 0;
    /// Offers a press of the back key to the ad or page in front, and answers whether there is one to take it.
    virtual bool ConsumeBackKey() = 0;
    Callback<const std::string&> onAdClicked;

    // Statistics.
    virtual void CustomEvent(const std::string& id) = 0;
    virtual void CustomEvent(const std::string& id, const std::string& label) = 0;
    virtual void CustomEvent(const std::string& id, const engine::OrderedMap<std::string, std::string>& map) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FailLevel(const std::string& level, const std::string& reason) = 0;
    virtual void FinishLevel(const std::string& level, const std::string& reason) = 0;

    // Identity and remote values. What is not known is empty.
    virtual const PlatformIdentity& Identity() = 0;
    virtual std::string GetRemoteSwitch(const std::string& name) = 0;
    virtual void FetchGameParams(int version, Callback<bool> onFetched) = 0;
    virtual std::string GetGameParam(const std::string& key) = 0;

    // Exit, pages and the device.
    virtual bool HasExitDialog() = 0;
    virtual void OpenExitDialog() = 0;
    virtual void ExitApplication() = 0;
    virtual void OpenPage(PlatformPage page) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ShowToast(const std::string& text) = 0;
    virtual void Vibrate() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;

    // Version and login.
    virtual UpdateInfo GetUpdateInfo() = 0;
    virtual void Login(SocialKind kind, Callback<bool> onResult) = 0;
    virtual void GetUserInfo(SocialKind kind, Callback<bool, const SocialUser&> onResult) = 0;

    // Debug dialogs.
    virtual void CallActivityFunction(const std::string& name) = 0;
    virtual void OpenMarketingDebugDialog() = 0;
};

/// The run's platform, made on first use.
IPublisherPlatform& Publisher();

}  // namespace Relay
