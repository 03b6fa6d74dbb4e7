#pragma once

#include "game/combat/drone/DroneModuleBase.h"

namespace game {

class WeaponBase;
class ZombieInfo;

enum class EWeaponDroneState { IDLE, ATTACK, GO_HOME };

/// Flies the drone at the nearest zombie and fires a weapon at it, on a leash from the player.
class WeaponDroneModule : public DroneModuleBase {
public:
    void Init(Drone& drone) override;
    void OnDespawn() override;
    EWeaponDroneState State() const { return m_state; }

private:
    void DoBehaviour() override;
    bool DoAction() override;
    float GetActionInterval() const override;
    void RefreshStats() override;

    void ChooseState(engine::Vec3 player);
    void Steer();

    engine::Ref<WeaponBase> m_weapon;
    float m_rotationSpeed = 10;  // share of the remaining turn, a second
    float m_detectionRange = 10;
    float m_maxDistanceFromPlayer = 8;  // beyond it the drone heads home
    float m_returnHomeDistance = 4;     // within it the drone may attack again
    bool m_focusZombiesCloseToPlayer = false;

    float m_damage = 0;
    float m_fireRate = 1;
    engine::Ref<ZombieInfo> m_currentTarget;
    EWeaponDroneState m_state = EWeaponDroneState::IDLE;

    DESCRIBE(WeaponDroneModule, (DroneModuleBase), m_weapon, m_rotationSpeed, m_detectionRange, m_maxDistanceFromPlayer,
             m_returnHomeDistance, m_focusZombiesCloseToPlayer)
};

}  // namespace game
