#include "framework/services/rewards/CoinText.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

using namespace engine;

void CoinText::Awake() {
    Inventory().RegisterOnMoneyChange(m_coinCurrency, {this, &CoinText::OnMoneyChange});
}

Ref<CoinText>& CoinText::Current() const {
    return m_coinCurrency == MainCurrency() ? *CurrentCoinText : *CurrentHCText;
}

void CoinText::OnShow() {
    Current() = this;
    if (m_dirty) RefreshText(FloorToInt(Inventory().GetMoney(m_coinCurrency)));
}

void CoinText::OnHidden() {
    if (Current().Get() != this) return;
    for (const Ref<CoinText>& other : Scenes::FindAll<CoinText>()) {
        if (other.Get() == this || other->m_coinCurrency != m_coinCurrency) continue;
        if (other->IsActiveAndEnabled() && other->UIView()->IsVisible()) Current() = other;
    }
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
