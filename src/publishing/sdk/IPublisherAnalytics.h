#pragma once

#include "framework/parameters/IRemoteValues.h"
#include "framework/services/ads/IAdHandler.h"
#include "framework/services/analytics/AnalyticManager.h"

namespace Relay {

/// The advertising that the analytics SDK offers beside the platform's own.
class IAnalyticsAds {
public:
    virtual ~IAnalyticsAds() = default;

    /// Once it is, `events.OnInitialized` has been raised.
    virtual bool IsInitialized() const = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    VeskLib::AdEvents events;
};

/// The publisher's analytics SDK: events, remote values, data privacy and an event hub.
class IPublisherAnalytics : public engine::Tracked, public VeskLib::IRemoteValues {
public:
    virtual void NewDesignEvent(const std::string& name, std::optional<float> value = {}) = 0;
    virtual void NewProgressionEvent(VeskLib::ProgressionStatus status, const std::string& name) = 0;
    virtual void NewBusinessEvent(const std::string& productId, const std::string& currencyCode, double unitPrice) = 0;

    /// The fallback holds until, and unless, a value of that type is known.
    std::string GetRemoteString(const std::string& key, const std::string& fallback) const;
    bool GetRemoteBool(const std::string& key, bool fallback) const;

    virtual bool IsConsentCompleted() const = 0;
    virtual void LoadNextScene() = 0;
    virtual void LoadNextSceneAfterConsent() = 0;
    /// Whether data-privacy law protects the player's region.
    virtual bool IsProtectedRegion() const = 0;
    virtual void OpenPrivacySettings() = 0;

    virtual IAnalyticsAds& Ads() = 0;

    /// The VIP gift has been earned.
    engine::Event<> OnVipSuccess;
};

/// The run's SDK, made on first use.
IPublisherAnalytics& Analytics();
/// A start-up hook: lets the game parameters read the SDK's remote values.
void RegisterRemoteValues();

}  // namespace Relay
