#pragma once

#include "engine/base/RunLocal.h"
#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

class GCurrency;

/// Shows a balance in the `Text` on its object. Rewards fly to the counter of their currency that was shown last, and
/// punch its parent.
class CoinText : public UIBehaviour {
public:
    inline static engine::RunLocal<engine::Ref<CoinText>> CurrentCoinText;
    inline static engine::RunLocal<engine::Ref<CoinText>> CurrentHCText;

    /// In a hidden view it only notes that the text is out of date.
    void RefreshText(int amount);

private:
    void Awake() override;
    void OnShow() override;
    /// Hands the rewards over to a counter that is still in sight, if there is one.
    void OnHidden() override;
    engine::Ref<CoinText>& Current() const;
    void OnMoneyChange(engine::Ref<GCurrency> currency, float balance, float oldBalance);

    engine::Ref<GCurrency> m_coinCurrency;
    bool m_dirty = true;

    DESCRIBE(CoinText, (), m_coinCurrency)
};

/// Puts one of a currency's icons into the `Image` on its object.
class UICurrencyIcon : public engine::Component {
    void Awake() override;

    engine::Ref<GCurrency> m_currency;
    std::string m_iconName;

    DESCRIBE(UICurrencyIcon, (), m_currency, m_iconName)
};

}  // namespace VeskLib
