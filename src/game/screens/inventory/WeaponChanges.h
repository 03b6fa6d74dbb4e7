#pragma once

#include "framework/core/registry/Singleton.h"
#include "game/combat/weapons/WeaponManager.h"

namespace game {

/// Calls back, for as long as `owner` lives, with every weapon that is discovered, unlocked, upgraded or regilded.
template <class Callback>
void OnWeaponChanged(engine::Component* owner, const Callback& callback) {
    WeaponManager& weapons = *VeskLib::Get<WeaponManager>();
    for (auto* event : {&weapons.OnDiscoverWeapon, &weapons.OnWeaponUnlocked, &weapons.OnWeaponUpgraded,
                        &weapons.OnWeaponGoldenUp, &weapons.OnWeaponGoldenDown}) {
        event->Add(owner, callback);
    }
}

}  // namespace game
