#include "framework/services/rewards/CoinText.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

using namespace engine;

void CoinText::Awake() {
    Inventory().RegisterOnMoneyChange(m_coinCurrency, {this, &CoinText::OnMoneyChange});
}

void CoinText::OnShow() {
    (m_coinCurrency == MainCurrency() ? *CurrentCoinText : *CurrentHCText) = this;
    if (m_dirty) RefreshText(FloorToInt(Inventory().GetMoney(m_coinCurrency)));
}

void CoinText::OnMoneyChange(Ref<GCurrency>, float balance, float) {
    RefreshText(FloorToInt(balance));
}

void CoinText::RefreshText(int amount) {
    m_dirty = !UIView() || !UIView()->IsVisible();
    if (!m_dirty) Owner().GetComponent<Text>()->SetText(std::to_string(amount));
}

void UICurrencyIcon::Awake() {
    Owner().GetComponent<Image>()->sprite = m_currency->Icons.at(m_iconName);
}

}  // namespace VeskLib
