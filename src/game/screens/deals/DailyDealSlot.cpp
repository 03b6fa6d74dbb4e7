/*
 * Shows one deal and sells it for hard currency. Refresh() stores the price in m_price, and the
 * label, the affordability test and the charge all use that value. OnClick() takes the gems and
 * then calls BuyDeal(); the coins and the bought look follow from the deal's OnDealBought event,
 * not from the click itself.
 */
#include "game/screens/deals/DailyDealSlot.h"

#include "engine/canvas/Text.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "game/Shortcuts.h"
#include "game/meta/deals/DailyDeal.h"
#include "game/screens/rewards/RewardDisplay.h"
#include "game/world/hud/InputBlocker.h"
#include "publishing/edition/GameCtrl.h"

namespace game {

using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

void DailyDealSlot::Start() {
    const auto onGemsChanged = [this](engine::Ref<VeskLib::GCurrency>, float, float) {
        // The balance can change before Setup() has given the card a deal, or while the view is
        // hidden.
        if (m_deal && UIView()->IsVisible()) RefreshPriceColor();
    };
    Inventory().RegisterOnMoneyChange(HardCurrency(), {this, onGemsChanged});
}

void DailyDealSlot::Setup(DailyDeal& deal) {
    // A reused card must stop listening to its former deal. The default colour is taken only on
    // the first setup, because later the text may already wear the colour for too few gems.
    if (m_deal) {
        m_deal->OnDealBought.RemoveAll(this);
    } else {
        m_priceColorDefault = m_priceText->color;
    }
    m_deal = &deal;
    m_deal->OnDealBought.Add(this, &DailyDealSlot::OnDealBought);
    Refresh();
}

void DailyDealSlot::Refresh() {
    m_price = m_deal->GetPrice();
    m_titleText->SetText(m_deal->GetDisplayText());
    m_dealImage->ShowIcon(m_deal->GetIcon());
    m_priceText->SetText(std::to_string(m_price));
    // A discount of 0.25 reads -25%. Rounding keeps a product just under a whole number, such as
    // 28.999998, from showing as 28.
    m_discountText->SetText(fmt::format("-{}%", engine::RoundToInt(m_deal->GetDiscount() * 100)));

    const bool isBought = m_deal->IsBought();
    if (DealSaveData* record = m_deal->Record()) record->Taken = isBought;
    (isBought ? m_onBoughtEvent : m_onRestockEvent)();
    RefreshPriceColor();
}

ButtonFeedbackType DailyDealSlot::GetFeedback() {
    // A bought deal also counts as a failure, so RefreshPriceColor() gives its price the same
    // colour as one the player can't afford.
    const bool canBuy = !m_deal->IsBought() && Inventory().GetMoney(HardCurrency()) >= static_cast<float>(m_price);
    return canBuy ? ButtonFeedbackType::SUCCESS : ButtonFeedbackType::FAILURE;
}

void DailyDealSlot::RefreshPriceColor() {
    m_priceText->color = GetFeedback() == ButtonFeedbackType::FAILURE ? m_priceColorNoEnough : m_priceColorDefault;
}

void DailyDealSlot::OnClick() {
    // Handled before the feedback test, which also fails for a bought deal and would wrongly tell
    // the player that gems are short.
    if (m_deal->IsBought()) return Refresh();
    if (GetFeedback() == ButtonFeedbackType::FAILURE) return Relay::GameCtrl::ShowTip("钻石不足");

    Inventory().RemoveMoney(HardCurrency(), static_cast<float>(m_price));
    m_deal->BuyDeal();
}

void DailyDealSlot::OnDealBought() {
    if (m_deal->DealType() == DailyDealType::SOFT_CURRENCY) PayCoins();
    m_onBoughtEvent();
}

void DailyDealSlot::PayCoins() {
    Get<InputBlocker>()->SetInputBlocked(true);
    // Input stays blocked until the coin effect calls back. The blocker may be gone by then, hence
    // the check.
    m_coinFX->Play(m_deal->GetCoins(), true, [blocker = Get<InputBlocker>()] {
        if (blocker) blocker->SetInputBlocked(false);
    });
}

}  // namespace game
