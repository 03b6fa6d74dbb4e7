#pragma once

#include "engine/scene/Component.h"
#include "game/combat/weapons/WeaponType.h"

namespace game {

/// Puts a weapon in the player's hand.
class EquipWeaponButton : public engine::Component {
public:
    void Setup(WeaponType type) { m_weaponType = type; }
    void EquipWeapon();

private:
    WeaponType m_weaponType = WeaponType::RIFLE;

    DESCRIBE(EquipWeaponButton, (), EquipWeapon)
};

}  // namespace game
