/*
 * Shows the pack's size once at the start, and pays out that same parameter as a single entry of
 * hard currency.
 */
#include "game/screens/shop/BuyGemButton.h"

#include "engine/canvas/Text.h"
#include "game/Shortcuts.h"
#include "game/screens/shop/ShopPayout.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void BuyGemButton::Start() {
    m_gemAmountText->SetText(std::to_string(m_gemsAmount.GetValue()));
}

void BuyGemButton::BuyGems() {
    PayFromShop({{HardCurrency(), m_gemsAmount, m_currencyFxui, m_cycleAmount}});
}

}  // namespace game
