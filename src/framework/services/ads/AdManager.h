/*
 * Declares the ad service together with its settings and its saved counter. Game code asks the
 * manager for ads and gets answers from it, while a back-end attached through SetAdHandler reports
 * through the AdEvents object that the manager shares with it. The public disable switches start
 * as false and may be overwritten from the debug record in Start, so a value read before then is
 * not final.
 */
#pragma once

#include "engine/platform/DeviceInfo.h"
#include "engine/scene/Component.h"
#include "framework/core/registry/SettingsSingleton.h"
#include "framework/core/save/ModuleRecord.h"
#include "framework/core/states/IInterstitialProvider.h"
#include "framework/services/ads/IAdHandler.h"

namespace VeskLib {

struct AdSaveData : ModuleRecord<AdSaveData> {
    int RewardedAdWatched = 0;

    DESCRIBE(AdSaveData, (), RewardedAdWatched)
};

class AdSettings : public SettingsSingleton<AdSettings> {
public:
    bool LoadBannerOnStartup() const { return m_loadBannerOnStartup; }
    float DelayBetweenInterstitialAds() const { return m_delayBetweenInterstitialAds; }
    void SetDelayBetweenInterstitialAds(float seconds) { m_delayBetweenInterstitialAds = seconds; }

private:
    bool m_loadBannerOnStartup = true;
    float m_delayBetweenInterstitialAds = 30;

    DESCRIBE(AdSettings, (), m_loadBannerOnStartup, m_delayBetweenInterstitialAds)
};

/// The framework's advertising service. In this edition the publishing layer shows all advertising, so the service is
/// deliberately inert: it lets callers go on, and shows nothing.
class AdManager : public engine::Component, public IInterstitialProvider {
public:
    static constexpr int kExecutionOrder = -9000;
    // These are keys into DebugManagerSaveData. A changed string no longer matches tags already
    // saved, and the switch then keeps its default.
    static constexpr const char* kDisableInterstitialsTag = "dm_ads_disable_interstitials";
    static constexpr const char* kDisableBannersTag = "dm_ads_disable_banners";
    static constexpr const char* kDisableRewardedTag = "dm_ads_disable_rewarded";

    enum class EInterstitialAdResult { FAILED, NOT_NECESSARY, SUCCESS };
    // RewardedAdButton sends REWARD_ONLY itself in bypass mode and pays for it just as for
    // SUCCESS.
    enum class ERewardedAdResult { FAILED, REWARD_ONLY, SUCCESS };
    using InterstitialAdResult = std::function<void(EInterstitialAdResult)>;
    using RewardedAdResult = std::function<void(ERewardedAdResult)>;
    using ReachabilityEvent = engine::Event<engine::NetworkReachability>;
    using AvailabilityEvent = engine::Event<bool>;
    using AdEvents = VeskLib::AdEvents;

    /// Answers `SUCCESS` at once.
    void ShowInterstitial(const InterstitialAdResult& callback = {}, bool bypassTimer = false);
    // Callers that ask first learn that no ad is due, and callers that go straight to
    // ShowInterstitial get SUCCESS, so both carry on.
    EInterstitialAdResult GetInterstitialState(bool /*bypassTimer*/ = false) const {
        return EInterstitialAdResult::NOT_NECESSARY;
    }
    bool IsInterstitialAdDisabled() const { return false; }
    bool IsInterstitialAvailable() const { return false; }
    void ResetInterstitialTimer() {}

    void LoadBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
    void DestroyBanner() {}
    bool IsBannerAdDisabled() const { return true; }

    /// Never answers.
    void ShowRewardedAd(const RewardedAdResult& /*callback*/, const std::string& /*adName*/) {}
    void OnRewardedSuggested(const std::string& /*adName*/) {}
    // When this is true, RewardedAdButton lets a click pass without a ready ad and counts a FAILED
    // result as a reward.
    bool IsRewardedAdDisabled() const { return RewardedAdsDisabled; }

    void SetAdHandler(IAdHandler* handler);
    // Turns true once the back-end raises OnInitialized, and nothing sets it back.
    bool CheckIsInitialized() const { return m_initialized; }

    /// A new subscriber is told the present state at once; one that is subscribed already is ignored.
    void AddOnNetworkReachabilityEvent(const ReachabilityEvent::Subscriber& callback);
    void RemoveOnNetworkReachabilityEvent(const ReachabilityEvent::Subscriber& callback);
    void AddOnRewardedAdAvailabilityEvent(const AvailabilityEvent::Subscriber& callback);
    void RemoveOnRewardedAdAvailabilityEvent(const AvailabilityEvent::Subscriber& callback);

    // Usable only after Awake, which loads the record; before that the pointer is null.
    VeskLib::AdSaveData& AdSaveData() const { return *m_record; }

    bool InterstitialAdsDisabled = false;
    bool BannerAdsDisabled = false;
    bool RewardedAdsDisabled = false;
    // Set to 0 when the application is paused, not when it resumes.
    int RewardedAdSession = 0;
    engine::NetworkReachability LastNetworkReachability = engine::NetworkReachability::NotReachable;
    engine::Event<> OnRewardedAdWatched;
    engine::Event<> OnInterstitialAdWatched;

private:
    void Awake() override;
    void Start() override;
    void ShowStateChangeInterstitial(std::function<void()> onFinished) override;
    void OnApplicationPause(bool paused) override;

    std::shared_ptr<VeskLib::AdSaveData> m_record;
    // Made with the manager, so it exists before any handler is attached, and shared because the
    // handler may hold it longer than the manager lives.
    std::shared_ptr<AdEvents> m_adEvents = std::make_shared<AdEvents>();
    engine::Ref<IAdHandler> m_adHandler;
    ReachabilityEvent m_onNetworkReachabilityEvent;
    AvailabilityEvent m_onRewardedAdAvailabilityEvent;
    // A new availability subscriber hears this value at once.
    bool m_lastRewardedAdAvailability = false;
    bool m_initialized = false;
};

}  // namespace VeskLib
