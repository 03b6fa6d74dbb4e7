#pragma once

#include "engine/particles/ParticleSystem.h"
#include "framework/ui/views/UIBehaviour.h"
#include "game/Shortcuts.h"
#include "game/combat/weapons/WeaponManager.h"

namespace game {

/// On the weapon tab: celebrates an upgrade of the weapon that the figure holds.
class WeaponInventory : public VeskLib::UIBehaviour {
    void OnShow() override { Shortcuts::Get<WeaponManager>()->OnWeaponUpgraded.Add(this, &WeaponInventory::Celebrate); }
    void OnHiding() override {
        if (const auto weapons = Shortcuts::Get<WeaponManager>()) weapons->OnWeaponUpgraded.RemoveAll(this);
    }
    void Celebrate(WeaponType type) {
        if (type == Shortcuts::SaveData().CurrentWeapon) m_upgradeFX->Play();
    }

    engine::Ref<engine::ParticleSystem> m_upgradeFX;

    DESCRIBE(WeaponInventory, (VeskLib::UIBehaviour), m_upgradeFX)
};

}  // namespace game
