#include "framework/services/shop/ShopButtons.h"

#include "engine/canvas/Text.h"
#include "framework/core/save/SaveManager.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/shop/ShopUIItemSlot.h"
#include "framework/services/shop/ShopUIManager.h"
#include "framework/services/shop/UIShopPage.h"

namespace VeskLib {

using namespace engine;

void ShopRandomUnlockButton::Awake() {
    m_shopUIManager = Owner().GetComponentInParent<ShopUIManager>();
    m_textFormat = m_costText->GetText();
    m_shopUIManager->OnPageChanged.Add(this, [this](int page, int) { RefreshCost(page); });
    // The price is taken before the flashing, so leaving during it must not lose the item.
    const auto finishPick = [this] {
        if (m_randomUnlock) m_randomUnlock->Finish();
    };
    SaveManager::Instance().OnSettle.Add({this, finishPick}, SaveManager::kSettleClaims);
    RefreshCost(m_shopUIManager->CurrentPageIndex());
}

void ShopRandomUnlockButton::RefreshCost(int page) {
    const ShopPage& definition = m_shopUIManager->ShopSettings().ShopPage.at(page);
    const auto unlocked = static_cast<int>(
        std::ranges::count_if(definition.Items, [](const Ref<GItem>& item) { return Inventory().HasItem(item); }));
    m_cost = static_cast<int>(definition.RandomItemCost.Amount) +
             std::max(definition.RandomItemPriceIncrement, 0) * unlocked * (unlocked + 1) / 2;
    m_costText->SetText(fmt::format(fmt::runtime(m_textFormat), m_cost));
    m_punches.Punch(Owner(), 0.2f);
}

void ShopRandomUnlockButton::OnClick() {
    ShopUIManager& shop = *m_shopUIManager;
    const GCurrencyAmount cost{shop.ShopSettings().ShopPage.at(shop.CurrentPageIndex()).RandomItemCost.Currency,
                               static_cast<float>(m_cost)};
    if (shop.LockControls || !Inventory().CanAfford(cost)) return m_punches.Refuse(Owner());
    m_randomUnlock = std::make_unique<UIRandomUnlock>(shop.CurrentPage().GetItemSlots(),
                                                      [this](ShopUIItemSlot& slot) { OnPicked(slot); });
    if (!m_randomUnlock->CanBeUsed()) return m_punches.Refuse(Owner());

    m_punches.Punch(Owner(), 0.3f);
    shop.LockControls = true;
    m_randomUnlock->PickRandomItem();
    Inventory().RemoveMoney(cost.Currency, cost.Amount);
}

void ShopRandomUnlockButton::OnPicked(ShopUIItemSlot& slot) {
    m_shopUIManager->LockControls = false;
    Inventory().AddItem(slot.Item());
    slot.Reveal();
    RefreshCost(m_shopUIManager->CurrentPageIndex());
}

void ShopUIAdButton::Start() {
    m_shopUIManager = Owner().GetComponentInParent<ShopUIManager>();
    const float amount = m_shopUIManager->ShopSettings().AdReward.Amount;
    m_costText->SetText(fmt::format(fmt::runtime(m_costText->GetText()), amount));
}

void ShopUIAdButton::OnClick() {
    if (m_shopUIManager->LockControls) return m_punches.Refuse(Owner());
    m_punches.Punch(Owner(), 0.3f);
    const GCurrencyAmount& reward = m_shopUIManager->ShopSettings().AdReward;
    Inventory().AddMoney(reward.Currency, reward.Amount);
}

}  // namespace VeskLib
