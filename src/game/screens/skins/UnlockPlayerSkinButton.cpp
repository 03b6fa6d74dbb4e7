/*
 * Sells one skin for hard currency: Setup fixes the skin and its price, GetFeedback compares the
 * balance with that price, and OnClick pays and applies the skin unless the answer is FAILURE.
 */
#include "game/screens/skins/UnlockPlayerSkinButton.h"

#include "engine/canvas/Text.h"
#include "game/Shortcuts.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/screens/offers/GemShortage.h"

namespace game {

using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

void UnlockPlayerSkinButton::Setup(EPlayerSkinType skin) {
    m_playerSkinType = skin;
    // Kept in a field so that the label, the check and the charge use the same price.
    m_cost = GameParameters().PremiumPlayerSkinCost;
    m_costText->SetText(std::to_string(m_cost));
}

ButtonFeedbackType UnlockPlayerSkinButton::GetFeedback() {
    return Inventory().GetMoney(HardCurrency()) < float(m_cost) ? ButtonFeedbackType::FAILURE
                                                                : ButtonFeedbackType::SUCCESS;
}

void UnlockPlayerSkinButton::OnClick() {
    if (GetFeedback() == ButtonFeedbackType::FAILURE) return ReportGemShortage("gift_mfzs");
    Inventory().RemoveMoney(HardCurrency(), float(m_cost));
    Get<PlayerSkin>()->ApplySkin(m_playerSkinType);
}

}  // namespace game
