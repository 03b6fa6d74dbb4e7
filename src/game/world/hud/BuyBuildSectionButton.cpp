/*
 * Shows the price of one section and sells it. Setup stores the section and its cost, and the
 * price colour then follows the player's coins. A click asks GetFeedback again before paying, so
 * the button's feedback and the sale obey the same rule.
 */
#include "game/world/hud/BuyBuildSectionButton.h"

#include "engine/canvas/Text.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/world/sections/Section.h"

namespace game {

using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

void BuyBuildSectionButton::Awake() {
    // Read before RefreshUI can overwrite it, so Awake has to run before Setup.
    m_basePriceTextColor = m_costText->color;
    const auto onCoinsChanged = [this](engine::Ref<VeskLib::GCurrency>, float, float) {
        // Coins may change before a section is set or while the view is hidden. Nothing is lost by
        // skipping those, as Setup refreshes the colour itself.
        if (m_sectionToUnlock && UIView()->IsVisible()) RefreshUI();
    };
    Inventory().RegisterOnMoneyChange(MainCurrency(), {this, onCoinsChanged});
}

void BuyBuildSectionButton::Setup(Section* section) {
    m_sectionToUnlock = section;
    section->UpdateSaveData();
    m_cost = section->Cost();
    m_costText->SetText(std::to_string(m_cost));
    RefreshUI();
}

void BuyBuildSectionButton::RefreshUI() {
    m_costText->color = CanPay() ? m_basePriceTextColor : m_notEnoughMoneyTextColor;
}

ButtonFeedbackType BuyBuildSectionButton::GetFeedback() {
    // The panel takes a moment to go once its section is bought.
    const bool isForSale = m_sectionToUnlock && !m_sectionToUnlock->Unlocked();
    return isForSale && CanPay() ? ButtonFeedbackType::SUCCESS : ButtonFeedbackType::FAILURE;
}

void BuyBuildSectionButton::OnClick() {
    if (GetFeedback() == ButtonFeedbackType::SUCCESS) PayAndUnlock();
}

// Checks nothing itself: the caller must have had SUCCESS from GetFeedback.
void BuyBuildSectionButton::PayAndUnlock() {
    Inventory().RemoveMoney(MainCurrency(), static_cast<float>(m_cost));
    m_sectionToUnlock->UnlockSection();
}

bool BuyBuildSectionButton::CanPay() const {
    // An exact match is enough: 50 coins buy a section that costs 50.
    return Inventory().GetMoney(MainCurrency()) >= static_cast<float>(m_cost);
}

}  // namespace game
