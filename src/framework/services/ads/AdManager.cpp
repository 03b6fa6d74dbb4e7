/*
 * Runs the ad service's life cycle and lets callers go on without an ad. Awake makes the manager
 * findable and loads its record, Start then applies the debug switches, and SetAdHandler attaches
 * a back-end. Both kinds of state subscription go through SubscribeOnce.
 */
#include "framework/services/ads/AdManager.h"

#include "engine/platform/Device.h"
#include "framework/services/DebugManagerSaveData.h"

namespace VeskLib {
namespace {

template <class State>
void SubscribeOnce(engine::Event<State>& event, const engine::Delegate<void(State)>& callback, State state) {
    // The check comes first, so a repeated callback is neither stored twice nor told the state
    // again.
    if (event.Contains(callback)) return;
    event.Add(callback);
    callback(state);
}

}  // namespace

void AdManager::Awake() {
    InitSingleton(this);
    // Registered a second time under the interface, for code that knows only
    // IInterstitialProvider.
    InitSingleton<IInterstitialProvider>(this);
    m_record = VeskLib::AdSaveData::LoadOrDefault();
    // This subscription has to exist before SetAdHandler runs, or a back-end that reports from
    // inside InitHandler goes unheard.
    m_adEvents->OnInitialized.Add(this, [this] { m_initialized = true; });
}

void AdManager::Start() {
    const auto tags = DebugManagerSaveData::LoadOrDefault();
    // The present value doubles as the fallback, so a missing tag changes nothing.
    InterstitialAdsDisabled = tags->GetBool(kDisableInterstitialsTag, InterstitialAdsDisabled);
    BannerAdsDisabled = tags->GetBool(kDisableBannersTag, BannerAdsDisabled);
    RewardedAdsDisabled = tags->GetBool(kDisableRewardedTag, RewardedAdsDisabled);
}

void AdManager::OnApplicationPause(bool paused) {
    if (paused) RewardedAdSession = 0;
}

void AdManager::ShowInterstitial(const InterstitialAdResult& callback, bool) {
    if (callback) callback(EInterstitialAdResult::SUCCESS);
}

void AdManager::ShowStateChangeInterstitial(std::function<void()> onFinished) {
    // The result is dropped: the state change goes on whatever the ad did.
    ShowInterstitial([onFinished = std::move(onFinished)](EInterstitialAdResult) { onFinished(); });
}

void AdManager::SetAdHandler(IAdHandler* handler) {
    m_adHandler = handler;
    // A null handler detaches the back-end.
    if (handler) handler->InitHandler(m_adEvents);
}

void AdManager::AddOnNetworkReachabilityEvent(const ReachabilityEvent::Subscriber& callback) {
    SubscribeOnce(m_onNetworkReachabilityEvent, callback, engine::Device::Current().Reachability());
}

void AdManager::RemoveOnNetworkReachabilityEvent(const ReachabilityEvent::Subscriber& callback) {
    m_onNetworkReachabilityEvent.Remove(callback);
}

void AdManager::AddOnRewardedAdAvailabilityEvent(const AvailabilityEvent::Subscriber& callback) {
    SubscribeOnce(m_onRewardedAdAvailabilityEvent, callback, m_lastRewardedAdAvailability);
}

void AdManager::RemoveOnRewardedAdAvailabilityEvent(const AvailabilityEvent::Subscriber& callback) {
    m_onRewardedAdAvailabilityEvent.Remove(callback);
}

}  // namespace VeskLib
