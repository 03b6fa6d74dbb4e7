/*
 * Quotes a weapon's unlock cost in the hard currency and, once that is paid, unlocks the weapon
 * and asks for it to be held.
 */
#include "game/screens/inventory/WeaponSlotUnlockButton.h"

#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponManager.h"

namespace game {

using namespace Shortcuts;

void WeaponSlotUnlockButton::Setup(WeaponType type) {
    Offer(type, Get<WeaponManager>()->GetWeaponTemplate(type).UnlockCost(), HardCurrency());
}

void WeaponSlotUnlockButton::OnClick() {
    if (!Pay()) return;
    Get<WeaponManager>()->UnlockWeapon(m_weaponType);
    // Comes after the unlock, so the switch is never requested for an unpaid weapon.
    Get<PlayerController>()->RequestSwitch(m_weaponType);
}

}  // namespace game
