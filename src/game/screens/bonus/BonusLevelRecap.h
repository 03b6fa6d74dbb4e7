#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Text;
}
namespace VeskLib {
class CurrencyFXUI;
class TranslateText;
}  // namespace VeskLib

namespace game {

/// The arena's end screen. Its claim is the only way by which the takings reach the wallet, and leads back to the base.
class BonusLevelRecap : public VeskLib::UIBehaviour {
public:
    void ClaimReward();

private:
    void OnShow() override;
    void OnHiding() override;
    void ShowTakings();
    engine::Routine OfferNextAfterPlaque();
    void Finish();

    engine::Ref<engine::Text> m_zombieKilledCounter, m_goldEarnedCounter, m_gemEarnedCounter;
    engine::Ref<VeskLib::CurrencyFXUI> m_goldCurrencyFXUI, m_gemCurrencyFXUI;
    engine::Ref<engine::Object> m_gaugeTransform, m_gaugeCurrencyFxUI;
    engine::Ref<VeskLib::TranslateText> m_waveCounter;
    engine::Ref<engine::Object> m_nextBtn;
    bool m_isClaimed = false;

    DESCRIBE(BonusLevelRecap, (), m_zombieKilledCounter, m_goldEarnedCounter, m_gemEarnedCounter, m_goldCurrencyFXUI,
             m_gemCurrencyFXUI, m_gaugeTransform, m_gaugeCurrencyFxUI, m_waveCounter, m_nextBtn, ClaimReward)
};

}  // namespace game
