/*
 * Draws one day of the calendar on the standard or the VIP track and turns a tap into a claim. The
 * day's record holds a reward id, which Reward() resolves through the settings; RewardData() adds
 * the factor and random value. RefreshUi() works out which buttons and icons show, and OnClick()
 * reads those active flags back instead of working the state out again, so a tap does what the
 * player sees.
 */
#include "game/screens/daily_reward/DailyRewardSlot.h"

#include "engine/canvas/LinearGradient.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/meta/daily_reward/DailyRewardManager.h"
#include "game/meta/daily_reward/DailyRewardSettings.h"
#include "game/screens/daily_reward/DailyRewardScreen.h"
#include "game/screens/rewards/Appear.h"
#include "game/screens/rewards/RewardDisplay.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/gifts/MyGameDataManager.h"
#include "publishing/sdk/IPublisherAnalytics.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {

using namespace Shortcuts;

void DailyRewardSlot::Start() {
    m_vipOutline->SetActive(m_isVIP);
    // A purchase made while the calendar is up turns the VIP button into a claim button at once.
    // An inactive slot can wait, as OnShow() refreshes it.
    Relay::Analytics().OnVipSuccess.Add(this, [this] {
        if (Owner().IsActive()) RefreshUi();
    });
}

DailyRewardDayData* DailyRewardSlot::Day() const {
    return DailyRewardManager::Day(m_day);
}

const RewardBase* DailyRewardSlot::Reward() const {
    if (!Day()) return nullptr;
    // An id without a definition yields null, and RefreshUi() then leaves the slot as it was.
    const auto* definition =
        Get<DailyRewardSettings>()->GetRewardForId(m_isVIP ? Day()->RewardVIPId : Day()->RewardStandardId);
    return definition ? definition->RewardBase.get() : nullptr;
}

// Reads the day without a check, so call it only once Reward() has returned something.
RewardBase::OverrideData DailyRewardSlot::RewardData() const {
    return {.MainCurrencyFactor = Get<WorldManager>()->GetCoinMultiplier(),
            .RandomData = m_isVIP ? Day()->RandomDataVIP : Day()->RandomDataStandard};
}

void DailyRewardSlot::RefreshUi() {
    const RewardBase* reward = Reward();
    if (!reward) return;
    m_reward->Show(*reward, RewardData());
    m_linearGradient->gradient = m_isVIP ? m_vipGradient : m_defaultGradient;

    const int today = SaveData().DailyRewardDay;
    const bool isClaimed = m_isVIP ? Day()->ClaimedVIP : Day()->ClaimedStandard;
    // With today at 2, an unclaimed standard slot is open only on day 2, while a VIP slot is open
    // on days 0 to 2. Day 3 is locked on both tracks.
    const bool isOpen = !isClaimed && (m_day == today || (m_day < today && m_isVIP));
    // Only today's VIP slot asks for VIP; the one for day 1 is free to claim when today is 2.
    const bool needsVip = m_isVIP && m_day == today && !Relay::MyGameDataManager::inst().VipUnlocked();
    m_claimButton->SetActive(isOpen && !needsVip);
    m_vipButton->SetActive(isOpen && needsVip);
    m_lockIcon->SetActive(m_day > today);
    m_claimedIcon->SetActive(isClaimed);
}

void DailyRewardSlot::OnClick() {
    if (m_vipButton->IsActiveSelf()) {
        Get<VeskLib::UIViewManager>()->ShowView("IAPSubsFullscreen");
    } else if (m_claimButton->IsActiveSelf() && Reward()) {
        Get<DailyRewardScreen>()->ClaimSlot(*this);
        Appear(*m_claimedIcon).Ease(engine::EasingType::BACK_OUT);
        m_claimButton->SetActive(false);
        // Days count from 0 here but are reported from 1, so day 0 is sent as "1". The second
        // value is "2" for the VIP track and "1" for the standard one.
        Relay::MyGameTj::self_rewards(std::to_string(m_day + 1), {"claim", m_isVIP ? "2" : "1"});
    }
}

}  // namespace game
