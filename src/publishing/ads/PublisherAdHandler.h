#pragma once

#include "engine/scene/Component.h"
#include "framework/services/ads/IAdHandler.h"

namespace Relay {

/// Plugs the analytics SDK's advertising into the framework's ad service. The game and its sound are paused while one
/// of those ads fills the screen.
class PublisherAdHandler : public engine::Component, public VeskLib::IAdHandler {
public:
    void InitHandler(std::shared_ptr<VeskLib::AdEvents> events) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowInterstitial() override;
    bool IsInterstitialAvailable() override;
    void ShowRewardedAd() override;
    int GetRVData() override;

private:
    void Awake() override;
    void OnDisable() override;
    void Bind();
    void Unbind();
    void SetPaused(bool paused);

    std::shared_ptr<VeskLib::AdEvents> m_events;
    bool m_paused = false;
};

}  // namespace Relay
