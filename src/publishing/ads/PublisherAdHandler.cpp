/*
 * Sits between the analytics SDK's ad events and the framework's. `Awake` registers the handler
 * with the ad service, `InitHandler` receives the events to raise, and `Bind` connects the two as
 * soon as the SDK is initialised. From then on SDK events are passed on, while show and load calls
 * go straight to the SDK. Full-screen ads also switch a pause that is held at most once.
 */
#include "publishing/ads/PublisherAdHandler.h"

#include "engine/audio/Audio.h"
#include "framework/core/time/PauseManager.h"
#include "framework/services/ads/AdManager.h"
#include "framework/services/levels/VLevelManager.h"
#include "publishing/sdk/IPublisherAnalytics.h"

namespace Relay {

using namespace VeskLib;

namespace {

// Pointers to members, so that one loop can bind or unbind the same event on both sides.
// `OnInitialized` is not among them because `Bind` raises it itself.
constexpr engine::Event<> AdEvents::*kForwardedEvents[] = {
    &AdEvents::OnBannerAdLoaded,
    &AdEvents::OnBannerAdClicked,
    &AdEvents::OnBannerAdLoadFailed,
    &AdEvents::OnBannerScreenPresented,
    &AdEvents::OnBannerScreenDismissed,
    &AdEvents::OnInterstitialAdLoaded,
    &AdEvents::OnInterstitialAdClicked,
    &AdEvents::OnInterstitialAdLoadFailed,
    &AdEvents::OnInterstitialAdOpened,
    &AdEvents::OnInterstitialAdClosed,
    &AdEvents::OnInterstitialAdShowSucceededEvent,
    &AdEvents::OnInterstitialAdShowFailedEvent,
    &AdEvents::OnRewardedVideoAvailable,
    &AdEvents::OnRewardedVideoNotAvailable,
    &AdEvents::OnRewardedVideoClicked,
    &AdEvents::OnRewardedVideoAdStarted,
    &AdEvents::OnRewardedVideoAdEnded,
    &AdEvents::OnRewardedVideoAdClosed,
    &AdEvents::OnRewardedVideoAdRewarded,
    &AdEvents::OnRewardedVideoAdShowFailed,
};

IAnalyticsAds& Sdk() {
    return Analytics().Ads();
}

}  // namespace

void PublisherAdHandler::Awake() {
    // Without an ad service nothing is registered.
    if (const auto service = Get<AdManager>()) service->SetAdHandler(this);
}

void PublisherAdHandler::OnDisable() {
    Unbind();
    SetPaused(false);  // it would never hear the ad close
}

void PublisherAdHandler::InitHandler(std::shared_ptr<AdEvents> events) {
    m_events = std::move(events);
    // If the SDK is already initialised, its event may have passed, so waiting for it could last
    // for ever.
    Sdk().IsInitialized() ? Bind() : Sdk().events.OnInitialized.Add(this, &PublisherAdHandler::Bind);
}

void PublisherAdHandler::Bind() {
    // Makes a second `Bind` harmless: otherwise each event would be passed on twice.
    Unbind();
    AdEvents& sdk = Sdk().events;
    for (const auto event : kForwardedEvents) (sdk.*event).Add(this, [this, event] { ((*m_events).*event)(); });
    // The four events used for pausing are also in `kForwardedEvents`, which is how `Unbind`
    // reaches these listeners. One on an event outside that list would stay behind.
    sdk.OnInterstitialAdShowSucceededEvent.Add(this, [this] { SetPaused(true); });
    sdk.OnRewardedVideoAdStarted.Add(this, [this] { SetPaused(true); });
    sdk.OnInterstitialAdClosed.Add(this, [this] { SetPaused(false); });
    sdk.OnRewardedVideoAdClosed.Add(this, [this] { SetPaused(false); });

    // Availability may have been settled before the listeners existed, so the present state is
    // reported once by hand, before `OnInitialized`.
    Sdk().IsInterstitialAvailable() ? m_events->OnInterstitialAdLoaded() : m_events->OnInterstitialAdLoadFailed();
    Sdk().IsRewardedVideoAvailable() ? m_events->OnRewardedVideoAvailable() : m_events->OnRewardedVideoNotAvailable();
    m_events->OnInitialized();
}

void PublisherAdHandler::Unbind() {
    Sdk().events.OnInitialized.RemoveAll(this);
    for (const auto event : kForwardedEvents) (Sdk().events.*event).RemoveAll(this);
}

void PublisherAdHandler::SetPaused(bool paused) {
    // Only a change gets through, so the pause token and the sound are switched once per ad. A
    // close with no start before it finds false already and returns.
    if (std::exchange(m_paused, paused) == paused) return;
    paused ? Get<PauseManager>()->AddPauseToken(this) : Get<PauseManager>()->RemovePauseToken(this);
    engine::Audio::SetPaused(paused);
}

void PublisherAdHandler::LoadBanner() {
    Sdk().LoadBanner();
}

void PublisherAdHandler::ShowBanner() {
    Sdk().ShowBanner();
}

void PublisherAdHandler::HideBanner() {
    Sdk().HideBanner();
}

void PublisherAdHandler::DestroyBanner() {
    Sdk().DestroyBanner();
}

void PublisherAdHandler::ShowInterstitial() {
    Sdk().ShowInterstitial();
}

bool PublisherAdHandler::IsInterstitialAvailable() {
    return Sdk().IsInterstitialAvailable();
}

void PublisherAdHandler::ShowRewardedAd() {
    Sdk().ShowRewardedVideo();
}

int PublisherAdHandler::GetRVData() {
    return LevelManager().CurrentLevelIndex();
}

}  // namespace Relay
