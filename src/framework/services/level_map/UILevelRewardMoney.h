#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

class GCurrency;

/// Counts up, in the `Text` on its object, the money that the level manager gathered in the level.
class UILevelRewardMoney : public UIBehaviour {
public:
    void RefreshMoneyCount();
    void RefreshText(int amount);

private:
    void OnShow() override { RefreshMoneyCount(); }
    engine::Routine CountUp(int target);

    engine::Ref<GCurrency> m_currency;
    float m_delayBeforeCount = 0.4f;  // seconds
    float m_countSpeed = 1.5f;        // whole counts a second

    DESCRIBE(UILevelRewardMoney, (), m_currency, m_delayBeforeCount, m_countSpeed)
};

}  // namespace VeskLib
