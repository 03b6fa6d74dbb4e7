/*
 * Ties the counter to one merchant, refreshes its offer buttons and updates the timer text on each
 * Update(). A purchase reaches the merchant through Merchant(), so Setup() must have run before a
 * button is clicked.
 */
#include "game/screens/inventory/BuyDroneModuleScreen.h"

#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/screens/inventory/BuyDroneModuleSellerButton.h"
#include "game/screens/rewards/Countdown.h"
#include "game/world/merchants/DroneModuleMerchantTrigger.h"

namespace game {

void BuyDroneModuleScreen::Setup(DroneModuleMerchantTrigger& merchant) {
    m_droneModuleMerchantTrigger = &merchant;
    RefreshButtons();
}

void BuyDroneModuleScreen::RefreshButtons() {
    for (const auto& button : m_buyDroneModuleSellerButtons) button->Refresh();
}

void BuyDroneModuleScreen::Update() {
    // An empty list has no offers to renew, so a notice replaces the countdown.
    if (Shortcuts::SaveData().LastDroneModuleSellableInfos.empty()) {
        return m_timerText->SetTextFast("ui_more_drone_modules_coming_soon");
    }
    ShowCountdown(*m_timerText, "ui_time_until_drone_module_seller_reset",
                  DroneModuleMerchantTrigger::NextRefresh() - engine::DateTime::Now());
}

}  // namespace game
