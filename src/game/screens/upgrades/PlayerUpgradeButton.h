/*
 * Ties the shared upgrade button to one entry of the upgrade system, picked by a described field,
 * so that a single class can serve any of the upgrade types.
 */
#pragma once

#include "game/screens/upgrades/UpgradeButton.h"

namespace game {

/// Sells one of the global upgrades.
class PlayerUpgradeButton : public UpgradeButton {
public:
    EUpgradeType UpgradeType() const { return m_upgradeType; }

private:
    int GetUpgradePrice() const override;
    EUpgradePurchaseResponse CanUpgrade() const override;
    int GetUpgradeLevel() const override;
    void Upgrade(bool isFree) override;

    EUpgradeType m_upgradeType = EUpgradeType::DAMAGE;

    DESCRIBE(PlayerUpgradeButton, (UpgradeButton), m_upgradeType)
};

}  // namespace game
