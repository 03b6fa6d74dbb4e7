/*
 * Passes each of the base button's questions to UpgradeSystem under the one upgrade type held
 * here. IsBound keeps the base's answer, true, so this button works without a Setup call.
 */
#include "game/screens/upgrades/PlayerUpgradeButton.h"

#include "framework/core/registry/Singleton.h"

namespace game {

using VeskLib::Get;

int PlayerUpgradeButton::GetUpgradePrice() const {
    return Get<UpgradeSystem>()->GetUpgradePrice(m_upgradeType);
}

EUpgradePurchaseResponse PlayerUpgradeButton::CanUpgrade() const {
    return Get<UpgradeSystem>()->CanUpgrade(m_upgradeType);
}

int PlayerUpgradeButton::GetUpgradeLevel() const {
    return Get<UpgradeSystem>()->GetUpgradeLevel(m_upgradeType);
}

void PlayerUpgradeButton::Upgrade(bool isFree) {
    Get<UpgradeSystem>()->Upgrade(m_upgradeType, isFree);
}

}  // namespace game
