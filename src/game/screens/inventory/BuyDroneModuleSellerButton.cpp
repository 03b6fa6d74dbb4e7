/*
 * Shows one offer of the module merchant and sells it. Refresh() picks the offer from the save
 * data by m_moduleIndex, and the other methods work on m_offer until the next refresh. The price
 * label, the affordability test and the charge all go through GetModulePrice(), so they agree. A
 * purchase marks the offer sold, takes the money, tells the merchant's layout and holds the player
 * still while the cards play.
 */
#include "game/screens/inventory/BuyDroneModuleSellerButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "game/combat/player/PlayerController.h"
#include "game/screens/inventory/BuyDroneModuleScreen.h"
#include "game/screens/upgrades/DroneProgressBarWidget.h"
#include "game/world/merchants/DroneModuleMerchantRewardLayout.h"
#include "game/world/merchants/DroneModuleMerchantTrigger.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

namespace {
constexpr float kTintSeconds = 0.2f;
constexpr float kCardInterval = 0.1f;
constexpr double kPurchaseSeconds = 10;  // the offers are not renewed within this time of a purchase
}  // namespace

void BuyDroneModuleSellerButton::Refresh() {
    if (!UIView()->IsVisible()) return;
    const auto& offers = SaveData().LastDroneModuleSellableInfos;
    // There may be fewer offers than buttons: with two offers, the button with index 2 gets null
    // and hides itself.
    m_offer = m_moduleIndex < std::ssize(offers) ? offers[m_moduleIndex] : nullptr;
    Owner().SetActive(m_offer != nullptr);
    if (!m_offer) return;

    ShowModule();
    // A tint still running from an earlier refresh would overwrite the colour set below.
    KillTweens(m_buttonBackground);
    m_pricePanel->SetActive(!m_offer->Sold);
    m_outOfStockPanel->SetActive(m_offer->Sold);
    if (m_offer->Sold) {
        Tweens::Tint(*m_buttonBackground, m_outOfStockButtonColor, kTintSeconds);
        return;
    }
    m_priceText->SetText(std::to_string(GetModulePrice()));
    m_priceText->color = CanBuy() ? m_buyPossibleColor : m_buyImpossibleColor;
    m_buttonBackground->color = m_baseButtonColor;
}

void BuyDroneModuleSellerButton::ShowModule() {
    const DroneManager& drones = *Get<DroneManager>();
    const Ref<DroneModuleReward> card = drones.GetDroneModuleReward(m_offer->ModuleType);
    m_iconImage->texture = card->Icon();
    m_droneProgressBarWidget->Setup(card, m_offer->Quantity);
    m_quantityText->SetText(fmt::format("x{}", m_offer->Quantity));
    m_titleText->SetTextFast(card->RewardName());
    m_currencyImage->sprite = m_offer->Currency->Icons.at("default");
    // The rarity serves as an index, so m_rarityColors needs an entry for each rarity, in the
    // order of the enum.
    m_iconBackground->color =
        m_rarityColors.at(static_cast<std::size_t>(drones.GetDroneModuleRarity(m_offer->ModuleType)));
}

int BuyDroneModuleSellerButton::GetModulePrice() const {
    // Only prices in the main currency grow with the world: 100 at a multiplier of 1.5 costs 150,
    // while in another currency it stays 100.
    const float multiplier = m_offer->Currency == MainCurrency() ? Get<WorldManager>()->GetCoinMultiplier() : 1;
    return RoundToInt(static_cast<float>(m_offer->Price) * multiplier);
}

bool BuyDroneModuleSellerButton::CanBuy() const {
    return Inventory().GetMoney(m_offer->Currency) >= static_cast<float>(GetModulePrice());
}

bool BuyDroneModuleSellerButton::IsModuleSoldOut() const {
    return !m_offer || m_offer->Sold;
}

ButtonFeedbackType BuyDroneModuleSellerButton::GetFeedback() {
    // The order matters, since CanBuy() reads m_offer, which IsModuleSoldOut() has just found not
    // to be null.
    return IsModuleSoldOut() || !CanBuy() ? ButtonFeedbackType::FAILURE : ButtonFeedbackType::SUCCESS;
}

void BuyDroneModuleSellerButton::OnClick() {
    if (GetFeedback() == ButtonFeedbackType::FAILURE) return;
    // Set before the money is taken, so that whatever reacts to the new balance already finds the
    // offer sold.
    m_offer->Sold = true;
    Inventory().RemoveMoney(m_offer->Currency, static_cast<float>(GetModulePrice()));
    // With 4 seconds left, the stored refresh time moves on by the full 10 seconds, not by the
    // missing 6.
    if ((DroneModuleMerchantTrigger::NextRefresh() - DateTime::Now()).TotalSeconds() < kPurchaseSeconds) {
        SaveData().LastDroneModuleSellableRefresh += TimeSpan::FromSeconds(kPurchaseSeconds);
    }
    Owner().GetComponentInParent<BuyDroneModuleScreen>()->Merchant()->RewardLayout()->OnModuleBought(m_moduleIndex);

    const Ref<PlayerController> player = Get<PlayerController>();
    // The token is filed under this button, and the callback must pass the same one to let the
    // player move again. By the time the cards have played, the button or the player may be gone,
    // so both are checked.
    player->PreventMove.AddToken(this);
    m_droneProgressBarWidget->Play(m_offer->Quantity, kCardInterval, [self = Ref(this), player] {
        if (self && player) player->PreventMove.RemoveToken(self);
    });
    // Swaps the price for the out-of-stock panel and starts the tint.
    Refresh();
}

}  // namespace game
