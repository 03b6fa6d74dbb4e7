/*
 * Quotes the cost of a weapon's next level, recolours it as the balance changes, and on a click
 * takes the money before it upgrades. Setup must come first, as it makes the offer that Pay
 * charges.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "game/Shortcuts.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/WeaponPriceButton.h"

namespace game {

/// Sells a weapon's next level for coins. The price changes colour while it is too high.
class UpgradeWeaponButton : public WeaponPriceButton {
public:
    void Setup(WeaponType type) override {
        Offer(type, Shortcuts::Get<WeaponManager>()->GetUpgradeCost(type), Shortcuts::MainCurrency());
        ColorPrice();
    }
    void UpgradeWeapon() {
        // The quoted cost stays until Setup runs again; WeaponSlotPopup does that when the weapon
        // changes.
        if (Pay()) Shortcuts::Get<WeaponManager>()->UpgradeWeapon(m_weaponType);
    }

private:
    void Awake() override {
        Shortcuts::Inventory().RegisterOnMoneyChange(Shortcuts::MainCurrency(),
                                                     {this, [this](auto, float, float) { ColorPrice(); }});
    }
    // Before the first Setup there is no currency, so CanAfford is false and a balance change
    // merely sets the warning colour.
    void ColorPrice() { m_costText->color = CanAfford() ? engine::kWhite : m_notEnoughCoinsColor; }

    engine::Color m_notEnoughCoinsColor;

    DESCRIBE(UpgradeWeaponButton, (WeaponPriceButton), m_notEnoughCoinsColor, UpgradeWeapon)
};

}  // namespace game
