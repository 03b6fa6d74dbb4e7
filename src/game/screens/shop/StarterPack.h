#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {
class CurrencyFXUI;
class TranslateText;
}  // namespace VeskLib

namespace game {

/// Base of what advertises the starter pack: its amounts, and the time for which it is still on offer.
class StarterPackDisplay : public VeskLib::UIBehaviour {
protected:
    /// The time has run out, and the pack was not earned.
    virtual void Withdraw() = 0;

private:
    void OnShow() override;
    void VisibleUpdate() override;
    void RefreshTimer();

    engine::Ref<VeskLib::TranslateText> m_coinText, m_gemText, m_timerText;
    float m_lastRefreshTime = 0;  // real time

    DESCRIBE(StarterPackDisplay, (VeskLib::UIBehaviour), m_coinText, m_gemText, m_timerText)
};

/// The starter pack's own screen.
class StarterPackPopup : public StarterPackDisplay {
public:
    void ClaimRewards();

private:
    void Withdraw() override;

    engine::Ref<VeskLib::CurrencyFXUI> m_coinFX, m_gemFX;

    DESCRIBE(StarterPackPopup, (StarterPackDisplay), m_coinFX, m_gemFX, ClaimRewards)
};

/// Its entry in the shop.
class StarterPackShop : public StarterPackDisplay {
public:
    void ShowPopup();

private:
    void Withdraw() override;

    DESCRIBE(StarterPackShop, (StarterPackDisplay), ShowPopup)
};

}  // namespace game
