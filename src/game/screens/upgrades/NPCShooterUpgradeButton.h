#pragma once

#include "game/screens/upgrades/UpgradeButton.h"

namespace game {

class NPCShooterHolder;

/// Sells the next level of the guard post that the player stands at.
class NPCShooterUpgradeButton : public UpgradeButton {
public:
    void Setup(NPCShooterHolder& holder, bool canGetFreeUpgrade);

private:
    bool IsBound() const override;
    int GetUpgradePrice() const override;
    EUpgradePurchaseResponse CanUpgrade() const override;
    int GetUpgradeLevel() const override;
    void Upgrade(bool isFree) override;

    engine::Ref<NPCShooterHolder> m_currentHolder;

    DESCRIBE(NPCShooterUpgradeButton, (UpgradeButton))
};

}  // namespace game
