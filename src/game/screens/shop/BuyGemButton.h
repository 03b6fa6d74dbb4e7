#pragma once

#include "engine/scene/Component.h"
#include "framework/parameters/GameParameterReference.h"

namespace engine {
class Text;
}

namespace VeskLib {
class CurrencyFXUI;
}

namespace game {

/// A pack of gems. The button that earns it calls `BuyGems`.
class BuyGemButton : public engine::Component {
public:
    void BuyGems();

private:
    void Start() override;

    VeskLib::GameParameterReference<int> m_gemsAmount;
    engine::Ref<VeskLib::CurrencyFXUI> m_currencyFxui;
    engine::Ref<engine::Text> m_gemAmountText;
    int m_cycleAmount = 10;  // how many gems fly

    DESCRIBE(BuyGemButton, (), m_gemsAmount, m_currencyFxui, m_gemAmountText, m_cycleAmount, BuyGems)
};

}  // namespace game
