/*
 * The contract between the ad service and an advertising back-end. Commands go down through the
 * virtual methods and outcomes come back through AdEvents, which the service creates and passes to
 * InitHandler. Loading and showing return nothing, so success, failure and rewards are known only
 * from the events, and those carry no data.
 */
#pragma once

#include "engine/base/Event.h"

namespace VeskLib {

/// What an advertising back-end reports to the ad service.
struct AdEvents {
    engine::Event<> OnInitialized;
    engine::Event<> OnBannerAdLoaded, OnBannerAdClicked, OnBannerAdLoadFailed, OnBannerScreenPresented,
        OnBannerScreenDismissed;
    engine::Event<> OnInterstitialAdLoaded, OnInterstitialAdClicked, OnInterstitialAdLoadFailed, OnInterstitialAdOpened,
        OnInterstitialAdClosed, OnInterstitialAdShowSucceededEvent, OnInterstitialAdShowFailedEvent;
    engine::Event<> OnRewardedVideoAvailable, OnRewardedVideoNotAvailable, OnRewardedVideoClicked,
        OnRewardedVideoAdStarted, OnRewardedVideoAdEnded, OnRewardedVideoAdClosed, OnRewardedVideoAdRewarded,
        OnRewardedVideoAdShowFailed;
};

/// An advertising back-end. It must be an `engine::Tracked`.
class IAdHandler {
public:
    virtual ~IAdHandler() = default;
    // To be called first; without the events the back-end has nowhere to report.
    virtual void InitHandler(std::shared_ptr<AdEvents> events) = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual int GetRVData() = 0;
};

}  // namespace VeskLib
