/*
 * Turns a button click into a rewarded-ad request and the answer into a reward or a failure. The
 * ad service pushes reachability and availability into two fields, from which IsReady is worked
 * out. An accepted click goes from OnClick through ShowRewardedAd to OnResult, which ends in
 * m_onRewarded or in Fail; bypass mode skips the ad service.
 */
#include "framework/services/ads/RewardedAdButton.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

using namespace engine;

void RewardedAdButton::Awake() {
    m_uiButton = Owner().GetComponent<UIButton>();
    m_uiButton->PreventPlayFeedbackAutomatically = m_preventPlayFeedbackAutomatically;
    if (m_autoBindToButton) m_uiButton->Button().onClick.Add(this, &RewardedAdButton::OnClick);
    // Both subscriptions answer at once, so the two fields hold the service's present state before
    // Awake ends.
    Get<AdManager>()->AddOnNetworkReachabilityEvent({this, &RewardedAdButton::OnNetworkReachability});
    Get<AdManager>()->AddOnRewardedAdAvailabilityEvent({this, &RewardedAdButton::OnRewardedAdAvailability});
}

bool RewardedAdButton::IsReady() const {
    return m_networkReachability != NetworkReachability::NotReachable && m_rewardedAdAvailable;
}

void RewardedAdButton::SetBypassRV(bool bypass) {
    m_bypassRV = bypass;
    m_onAdReady();
}

void RewardedAdButton::OnNetworkReachability(NetworkReachability reachability) {
    m_networkReachability = reachability;
    // A hidden view is left alone; OnShow brings it up to date later.
    if (UIView() && UIView()->IsVisible()) UpdateState();
}

void RewardedAdButton::OnRewardedAdAvailability(bool available) {
    m_rewardedAdAvailable = available;
    if (UIView() && UIView()->IsVisible()) UpdateState();
}

void RewardedAdButton::UpdateState() {
    // In bypass mode, news about ads must not undo the ready state that SetBypassRV announced.
    if (m_bypassRV) return;
    if (!IsReady()) return m_onAdNotReady();
    m_onAdReady();
    if (IsActiveAndEnabled()) Get<AdManager>()->OnRewardedSuggested(m_adName);
}

void RewardedAdButton::OnClick() {
    // With rewarded ads disabled, or in bypass mode, a missing ad does not stop the click.
    if (!IsReady() && !Get<AdManager>()->IsRewardedAdDisabled() && !m_bypassRV) return Fail();
    OnRVTriggered();
    if (m_bypassRV) return OnResult(AdManager::ERewardedAdResult::REWARD_ONLY);
    Get<AdManager>()->ShowRewardedAd([self = Ref(this)](auto result) { self->OnResult(result); }, m_adName);
}

void RewardedAdButton::OnResult(AdManager::ERewardedAdResult result) {
    const bool failed = result == AdManager::ERewardedAdResult::FAILED;
    // A failed ad still pays when rewarded ads are disabled or bypassed.
    if (failed && !Get<AdManager>()->IsRewardedAdDisabled() && !m_bypassRV) return Fail();
    m_uiButton->PlayFeedback(UIButton::FeedbackType::SUCCESS);
    m_onRewarded();
}

void RewardedAdButton::Fail() {
    m_uiButton->PlayFeedback(UIButton::FeedbackType::FAILURE);
    m_onRewardFail();
}

}  // namespace VeskLib
