/*
 * Sells entry to the bonus level for hard currency. The price is read once on waking, and its
 * colour follows the balance through a money listener. A press either pays and hands over to the
 * popup's own StartBonusLevel, or hides the view and opens the shop.
 */
#include "game/screens/bonus/BuyBonusLevelButton.h"

#include "engine/canvas/Text.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/screens/bonus/StartBonusLevelPopup.h"
#include "game/screens/shop/IAPShopScreen.h"

namespace game {

using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

void BuyBonusLevelButton::Awake() {
    m_cost = GameParameters().StartBonusLevelHCCost;
    m_costText->SetText(std::to_string(m_cost));
    Inventory().RegisterOnMoneyChange(HardCurrency(), {this, [this](auto, float, float) { ColorPrice(); }});
    // Sets the colour for the balance at hand, without waiting for a change.
    ColorPrice();
}

bool BuyBonusLevelButton::IsAffordable() const {
    // A balance equal to the cost is enough.
    return Inventory().GetMoney(HardCurrency()) >= static_cast<float>(m_cost);
}

void BuyBonusLevelButton::ColorPrice() {
    m_costText->color = IsAffordable() ? engine::kWhite : m_notEnoughCoinsColor;
}

ButtonFeedbackType BuyBonusLevelButton::GetFeedback() {
    return IsAffordable() ? ButtonFeedbackType::SUCCESS : ButtonFeedbackType::FAILURE;
}

void BuyBonusLevelButton::StartBonusLevel() {
    if (UIView()->IsHiding()) return;  // the popup would let nobody in
    if (!IsAffordable()) {
        UIView()->Hide();
        return Get<IAPShopScreen>()->OpenShopAtSection(EShopSection::GEMS_PACKS);
    }
    Inventory().RemoveMoney(HardCurrency(), static_cast<float>(m_cost));
    m_startBonusLevelPopup->StartBonusLevel();
}

}  // namespace game
