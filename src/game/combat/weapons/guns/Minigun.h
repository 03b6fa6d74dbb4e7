#pragma once

#include "engine/base/Curve.h"
#include "game/combat/weapons/Charge.h"
#include "game/combat/weapons/guns/Firearm.h"

namespace VeskLib {
class Rotate;
}

namespace game {

/// Spins up while it fires and down while it rests. Its fire rate, and the width over which it sweeps its bullets,
/// follow that charge.
class Minigun : public Firearm {
private:
    void Awake() override { m_targetFireRate = m_fireRateFactor; }
    void Start() override { StopWhenInterrupted(); }
    void Update() override;
    void OnDisable() override { StopAttacking(); }

    void Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) override;
    void ShootAux(const ZombieRef& target, float baseDamage) override;
    bool EjectsRound() const override { return m_bulletsShot % 3 != 0; }
    void StopAttacking() override { m_isAttacking = false; }
    void ApplyLevelFormulas(int level) override;

    float m_maxAngleRange = 20;          // degrees
    engine::Curve m_chargingDispersion;  // both are factors, over the charge
    engine::Curve m_chargingFireRate;
    float m_pingPongDispersionSpeed = 1;  // radians of the sweep's phase for each bullet
    engine::Ref<VeskLib::Rotate> m_drumRotate;

    Charge m_charge;
    bool m_isAttacking = false;
    float m_targetFireRate = 0;
    int m_bulletsShot = 0;  // in this attack

    DESCRIBE(Minigun, (Firearm), m_maxAngleRange, m_chargingDispersion, m_chargingFireRate, m_pingPongDispersionSpeed,
             m_drumRotate)
};

}  // namespace game
