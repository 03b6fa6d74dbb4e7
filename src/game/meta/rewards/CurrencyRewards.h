/*
 * Rewards that pay a currency, either a fixed quantity or one drawn from a range. The base does
 * the scaling, the icon and the claim, and its subclasses supply only the quantity and, if they
 * wish, the effect's speed. For the random kind the draw is made first and comes back in the
 * override data.
 */
#pragma once

#include "game/meta/rewards/RewardBase.h"

namespace VeskLib {
class GCurrency;
}

namespace game {

/// Coins or gems, which fly to their counter.
class CurrencyRewardBase : public RewardBase {
public:
    RewardIcon GetIcon() const override;
    int GetAmount(const OverrideData& data) const override;
    void Claim(const OverrideData& data, std::function<void()> onEnd) const override;

private:
    /// Before the currency's factor.
    virtual int Quantity(const OverrideData& data) const = 0;
    virtual float EffectSpeed(const OverrideData& /*data*/) const { return 1; }

    // Also selects the factor and the effect, and needs an icon named "default".
    engine::Ref<VeskLib::GCurrency> m_currency;

    DESCRIBE(CurrencyRewardBase, (), m_currency)
};

class RewardCurrency : public CurrencyRewardBase {
    int Quantity(const OverrideData& /*data*/) const override { return m_quantity; }
    // The random reward doesn't override this, and so plays at speed 1 whatever the factor.
    float EffectSpeed(const OverrideData& data) const override { return data.CurrencySpeedFactor; }

    int m_quantity = 0;

    DESCRIBE(RewardCurrency, (CurrencyRewardBase), m_quantity)
};

/// Pays its minimum where no value was drawn.
class RewardCurrencyRandom : public CurrencyRewardBase {
public:
    RewardRandomValue GenerateRandomValue() const override;

private:
    int Quantity(const OverrideData& data) const override;

    // With 5 here and 8 as the maximum, a draw gives 5, 6 or 7.
    int m_minQuantity = 0;
    int m_maxQuantity = 0;  // excluded

    DESCRIBE(RewardCurrencyRandom, (CurrencyRewardBase), m_minQuantity, m_maxQuantity)
};

}  // namespace game
