#pragma once

#include "engine/assets/EventList.h"
#include "framework/services/ads/AdManager.h"
#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

class UIButton;

/// Makes the `UIButton` on its object ask the framework's ad service for a rewarded video.
class RewardedAdButton : public UIBehaviour {
public:
    bool IsReady() const;
    void OnClick();

    /// In bypass mode a click rewards at once, without a video.
    bool BypassRV() const { return m_bypassRV; }
    void SetBypassRV(bool bypass);
    engine::EventList& OnRewarded() { return m_onRewarded; }
    engine::EventList& OnRewardFail() { return m_onRewardFail; }

    /// A click was accepted.
    engine::Event<> OnRVTriggered;

private:
    void Awake() override;
    void OnShow() override { UpdateState(); }
    void OnNetworkReachability(engine::NetworkReachability reachability);
    void OnRewardedAdAvailability(bool available);
    void UpdateState();
    void OnResult(AdManager::ERewardedAdResult result);
    void Fail();

    std::string m_adName = "ScreenWidgetAction";
    bool m_autoBindToButton = true;
    bool m_preventPlayFeedbackAutomatically = true;
    engine::EventList m_onAdReady;
    engine::EventList m_onAdNotReady;
    engine::EventList m_onRewarded;
    engine::EventList m_onRewardFail;

    engine::Ref<UIButton> m_uiButton;
    engine::NetworkReachability m_networkReachability = engine::NetworkReachability::NotReachable;
    bool m_rewardedAdAvailable = false;
    bool m_bypassRV = false;

    DESCRIBE(RewardedAdButton, (), m_adName, m_autoBindToButton, m_preventPlayFeedbackAutomatically, m_onAdReady,
             m_onAdNotReady, m_onRewarded, m_onRewardFail, OnClick)
};

}  // namespace VeskLib
