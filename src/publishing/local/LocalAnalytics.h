/*
 * Answers analytics, consent and ad queries from the plain flags in `script`, which can be changed
 * between two calls. One object plays two roles: it is the analytics interface, and through
 * private inheritance also the ads interface that Ads() hands out. Requests to load or show an ad
 * raise a failure event inside the call itself, so a listener has to be attached before the
 * request.
 */
#pragma once

#include "publishing/sdk/IPublisherAnalytics.h"

namespace Relay {

/// The analytics SDK without a publisher: events go to the log, there is nothing to consent to and no ad to show.
/// Tests change its answers through `script`.
class LocalAnalytics : public IPublisherAnalytics, private IAnalyticsAds {
public:
    static LocalAnalytics& Current();

    struct Script {
        // This changes only what IsReady() answers; FindString looks a key up either way.
        bool remoteValuesReady = true;
        bool consentCompleted = true;
        bool protectedRegion = false;
        bool adsInitialized = true;
        bool adsAvailable = false;
    } script;

    void NewDesignEvent(const std::string& name, std::optional<float> value) override;
    void NewProgressionEvent(VeskLib::ProgressionStatus status, const std::string& name) override;
    void NewBusinessEvent(const std::string& productId, const std::string& currencyCode, double unitPrice) override;

    bool IsReady() const override { return script.remoteValuesReady; }
    std::optional<std::string> FindString(const std::string& key) const override;

    bool IsConsentCompleted() const override { return script.consentCompleted; }
    void LoadNextScene() override;
    void LoadNextSceneAfterConsent() override { LoadNextScene(); }  // there are no consent scenes
    bool IsProtectedRegion() const override { return script.protectedRegion; }
    void OpenPrivacySettings() override;

    // The ads base is private, so outside code can't convert a LocalAnalytics to IAnalyticsAds and
    // gets it through this reference.
    IAnalyticsAds& Ads() override { return *this; }

private:
    static void ReportNoBanner();

    bool IsInitialized() const override { return script.adsInitialized; }
    void LoadBanner() override { events.OnBannerAdLoadFailed(); }
    void ShowBanner() override { ReportNoBanner(); }
    void HideBanner() override { ReportNoBanner(); }
    void DestroyBanner() override { ReportNoBanner(); }
    bool IsInterstitialAvailable() const override { return script.adsAvailable; }
    // Showing fails whatever adsAvailable says; the flag changes only the two availability
    // answers.
    void ShowInterstitial() override { events.OnInterstitialAdShowFailedEvent(); }
    bool IsRewardedVideoAvailable() const override { return script.adsAvailable; }
    void ShowRewardedVideo() override { events.OnRewardedVideoAdShowFailed(); }
};

}  // namespace Relay
