#pragma once

#include "game/screens/inventory/WeaponPriceButton.h"

namespace game {

/// Makes a weapon golden for gems. The inventory makes way for the reveal, and comes back after it.
class GoldenWeaponButton : public WeaponPriceButton {
public:
    void Setup(WeaponType type) override;
    void GoldenUpWeapon();

    DESCRIBE(GoldenWeaponButton, (WeaponPriceButton), GoldenUpWeapon)
};

}  // namespace game
