#pragma once

#include "engine/base/Curve.h"
#include "framework/ui/views/UIBehaviour.h"
#include "game/meta/rewards/RewardBase.h"
#include "game/save/SaveRecords.h"

namespace engine {
class LinearGradient;
}

namespace game {

class RewardDisplay;

/// One day's reward on one track. Today's VIP reward is for VIPs; on any later day of the week anyone may take it.
class DailyRewardSlot : public VeskLib::UIBehaviour {
public:
    bool IsVip() const { return m_isVIP; }
    /// Both are none while the week is empty.
    DailyRewardDayData* Day() const;
    const RewardBase* Reward() const;
    /// The factor and the random value with which the reward is both shown and paid.
    RewardBase::OverrideData RewardData() const;

    void RefreshUi();
    void OnClick();

private:
    void Start() override;
    void OnShow() override { RefreshUi(); }

    int m_day = 0;
    bool m_isVIP = false;
    engine::Gradient m_defaultGradient, m_vipGradient;
    engine::Ref<engine::LinearGradient> m_linearGradient;
    engine::Ref<RewardDisplay> m_reward;
    engine::Ref<engine::Object> m_lockIcon, m_claimButton, m_vipButton, m_vipOutline, m_claimedIcon;

    DESCRIBE(DailyRewardSlot, (VeskLib::UIBehaviour), m_day, m_isVIP, m_defaultGradient, m_vipGradient,
             m_linearGradient, m_reward, m_lockIcon, m_claimButton, m_vipButton, m_vipOutline, m_claimedIcon, OnClick)
};

}  // namespace game
