/*
 * Asks the player controller to switch to the weapon type that Setup stored beforehand.
 */
#include "game/screens/inventory/EquipWeaponButton.h"

#include "framework/core/registry/Singleton.h"
#include "game/combat/player/PlayerController.h"

namespace game {

void EquipWeaponButton::EquipWeapon() {
    VeskLib::Get<PlayerController>()->RequestSwitch(m_weaponType);
}

}  // namespace game
