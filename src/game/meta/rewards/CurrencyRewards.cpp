/*
 * Pays coins or gems through the flying-currency effects. A subclass gives the raw quantity,
 * GetAmount scales it, and Claim hands that same amount to the effect, so what is shown and what
 * is paid agree for the same data.
 */
#include "game/meta/rewards/CurrencyRewards.h"

#include "engine/base/Random.h"
#include "engine/canvas/Sprite.h"
#include "framework/services/items/GCurrency.h"
#include "framework/services/rewards/CurrencyFXUI.h"

namespace game {

namespace {

constexpr int kBursts = 10;
constexpr int kCoinsPerBurst = 1;

}  // namespace

RewardIcon CurrencyRewardBase::GetIcon() const {
    return {.sprite = m_currency->Icons.at("default")};
}

// Every currency but the main one takes the gem factor. The product is rounded to a whole number:
// 25 with a factor of 1.25 is 31.25, and pays 31.
int CurrencyRewardBase::GetAmount(const OverrideData& data) const {
    const float factor = m_currency == VeskLib::MainCurrency() ? data.MainCurrencyFactor : data.GemCurrencyFactor;
    return engine::RoundToInt(factor * static_cast<float>(Quantity(data)));
}

// The chosen effect is used without a null check, so the caller must have set it in the data.
void CurrencyRewardBase::Claim(const OverrideData& data, std::function<void()> onEnd) const {
    const auto effect = m_currency == VeskLib::HardCurrency() ? data.HcCurrencyFX : data.MainCurrencyFX;
    effect->Play(GetAmount(data), data.CurrencyFXDisplayQuantityText, std::move(onEnd), kBursts, kCoinsPerBurst,
                 EffectSpeed(data));
}

RewardRandomValue RewardCurrencyRandom::GenerateRandomValue() const {
    return {ERewardRandomValueKind::INT, engine::Random().Range(m_minQuantity, m_maxQuantity), {}};
}

// The kind is checked because IntValue is 0 when nothing was drawn, and the reward would then pay
// nothing.
int RewardCurrencyRandom::Quantity(const OverrideData& data) const {
    return data.RandomData.Kind == ERewardRandomValueKind::INT ? data.RandomData.IntValue : m_minQuantity;
}

}  // namespace game
