#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {
class CurrencyFXUI;
class TranslateText;
}  // namespace VeskLib

namespace game {

// The premium and the pro pack each hold a weapon, a skin and gems, and have a screen and an entry in the shop.

/// Base of all four: it says how many gems the pack holds.
class HeroPackDisplay : public VeskLib::UIBehaviour {
protected:
    virtual int GemAmount() const = 0;

private:
    void OnShow() override;

    engine::Ref<VeskLib::TranslateText> m_coinText;

    DESCRIBE(HeroPackDisplay, (VeskLib::UIBehaviour), m_coinText)
};

class PremiumPackShop : public HeroPackDisplay {
protected:
    int GemAmount() const override;

    DESCRIBE(PremiumPackShop, (HeroPackDisplay))
};

class ProPackShop : public HeroPackDisplay {
protected:
    int GemAmount() const override;

    DESCRIBE(ProPackShop, (HeroPackDisplay))
};

class PremiumPackScreen : public PremiumPackShop {
public:
    void ClaimRewards();

private:
    engine::Ref<VeskLib::CurrencyFXUI> m_gemFX;

    DESCRIBE(PremiumPackScreen, (PremiumPackShop), m_gemFX, ClaimRewards)
};

class ProPackScreen : public ProPackShop {
public:
    void ClaimRewards();

private:
    engine::Ref<VeskLib::CurrencyFXUI> m_gemFX;

    DESCRIBE(ProPackScreen, (ProPackShop), m_gemFX, ClaimRewards)
};

}  // namespace game
