#pragma once

#include "game/screens/inventory/WeaponPriceButton.h"

namespace game {

/// Sells a weapon for gems, and puts it in the player's hand.
class WeaponSlotUnlockButton : public WeaponPriceButton {
public:
    void Setup(WeaponType type) override;
    void OnClick();

    DESCRIBE(WeaponSlotUnlockButton, (WeaponPriceButton), OnClick)
};

}  // namespace game
