/*
 * Holds one offer of a weapon, a cost and a currency. Offer replaces it, and the affordability
 * test on it decides both the button's feedback and whether Pay takes money.
 */
#include "game/screens/inventory/WeaponPriceButton.h"

#include "engine/canvas/Text.h"
#include "game/Shortcuts.h"
#include "game/screens/offers/GemShortage.h"

namespace game {

using namespace Shortcuts;

void WeaponPriceButton::Offer(WeaponType type, int cost, engine::Ref<VeskLib::GCurrency> currency) {
    m_weaponType = type;
    m_cost = cost;
    m_currency = currency;
    m_costText->SetText(std::to_string(cost));
}

// Without a currency nothing is affordable. A balance equal to the cost is enough.
bool WeaponPriceButton::CanAfford() const {
    return m_currency && Inventory().GetMoney(m_currency) >= static_cast<float>(m_cost);
}

VeskLib::ButtonFeedbackType WeaponPriceButton::GetFeedback() {
    return CanAfford() ? VeskLib::ButtonFeedbackType::SUCCESS : VeskLib::ButtonFeedbackType::FAILURE;
}

// Moves only the money; on true the caller must deliver the goods.
bool WeaponPriceButton::Pay() {
    if (CanAfford()) {
        Inventory().RemoveMoney(m_currency, static_cast<float>(m_cost));
        return true;
    }
    if (m_currency == HardCurrency()) {
        ReportGemShortage("coin_mfzs");
    } else {
        Relay::GameCtrl::ShowTip("金币不足");
    }
    return false;
}

}  // namespace game
