#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "game/combat/weapons/WeaponType.h"

namespace game {

class EquipWeaponButton;
class TryWeaponHolderButton;
class WeaponSlotUnlockButton;
class WeaponStatPanel;

/// A spot in the base that shows one weapon, turning on its stand, unless the player holds it. Stepping on the spot
/// opens a panel in which the weapon is unlocked, tried or equipped.
class WeaponHolder : public engine::Component, public engine::TriggerListener {
public:
    WeaponType GetWeaponType() const { return m_weaponType; }

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetupButtons();
    void ShowTryButton(bool shown);
    void OnWeaponUnlocked(WeaponType type);
    void OnSwitchWeapon(WeaponType from, WeaponType to);

    WeaponType m_weaponType = WeaponType::RIFLE;
    engine::Vec3 m_spawnPos{0};
    engine::Ref<WeaponStatPanel> m_weaponStatPanel;
    engine::Ref<WeaponSlotUnlockButton> m_weaponSlotUnlockButton;
    engine::Ref<EquipWeaponButton> m_equipWeaponButton;
    engine::Ref<TryWeaponHolderButton> m_tryWeaponHolderButton;
    engine::Ref<engine::Object> m_tryWeaponMargin;
    bool m_canTryWeapon = false;
    float m_rotationSpeed = 180;  // degrees a second

    engine::Ref<engine::Object> m_weaponTransform;
    engine::Vec3 m_baseScale{1};
    bool m_canSwitch = true;

    DESCRIBE(WeaponHolder, (), m_weaponType, m_spawnPos, m_weaponStatPanel, m_weaponSlotUnlockButton,
             m_equipWeaponButton, m_tryWeaponHolderButton, m_tryWeaponMargin, m_canTryWeapon, m_rotationSpeed)
};

}  // namespace game
