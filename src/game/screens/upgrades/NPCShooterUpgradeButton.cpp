/*
 * Answers the base button's questions from the guard post handed to Setup; only the check of the
 * coins against the price is made here.
 */
#include "game/screens/upgrades/NPCShooterUpgradeButton.h"

#include "game/Shortcuts.h"
#include "game/combat/shooters/NPCShooterHolder.h"

namespace game {

using namespace Shortcuts;

void NPCShooterUpgradeButton::Setup(NPCShooterHolder& holder, bool canGetFreeUpgrade) {
    // IsBound turns true here, and the other methods read the post without checking it.
    m_currentHolder = &holder;
    m_canGetFreeUpgrade = canGetFreeUpgrade;
    Refresh();
}

bool NPCShooterUpgradeButton::IsBound() const {
    return m_currentHolder;
}

int NPCShooterUpgradeButton::GetUpgradePrice() const {
    return m_currentHolder->UpgradePrice();
}

EUpgradePurchaseResponse NPCShooterUpgradeButton::CanUpgrade() const {
    // Tested before the price, so a finished post is never compared with the wallet.
    if (m_currentHolder->IsMaxLevel()) return EUpgradePurchaseResponse::MAX_LEVEL;
    // Exactly enough is enough: 100 coins buy a price of 100.
    return Inventory().GetMoney(MainCurrency()) < static_cast<float>(GetUpgradePrice())
               ? EUpgradePurchaseResponse::NOT_ENOUGH_MONEY
               : EUpgradePurchaseResponse::VALID;
}

int NPCShooterUpgradeButton::GetUpgradeLevel() const {
    return m_currentHolder->Level();
}

void NPCShooterUpgradeButton::Upgrade(bool isFree) {
    m_currentHolder->UpgradeNPC(isFree ? 0 : GetUpgradePrice());
}

}  // namespace game
