/*
 * Update moves the charge each frame, up while m_isAttacking is set and down otherwise, and
 * derives fire rate and drum speed from it. Fire sets that flag, and each shot reads the same
 * charge for its spread.
 */
#include "game/combat/weapons/guns/Minigun.h"

#include "engine/audio/Audio.h"
#include "framework/core/utilities/Rotate.h"
#include "framework/parameters/GameParameterList.h"

namespace game {

void Minigun::Update() {
    constexpr float kFullDrumSpeed = -1500;  // degrees a second
    m_charge.Advance(m_isAttacking, VeskLib::GameParameters().MinigunCoolingMultiplier);
    m_fireRateFactor = m_chargingFireRate.Evaluate(m_charge.Fraction()) * m_targetFireRate;
    m_drumRotate->SetSpeed(m_charge.Fraction() * kFullDrumSpeed);
}

void Minigun::Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) {
    // Only the first order of an attack finds the flag down, so each attack starts its sweep in
    // the middle, at sin(0) = 0.
    if (!std::exchange(m_isAttacking, true)) m_bulletsShot = 0;
    // All shots go to the first target, so the list must not be empty.
    for (int shot = 0; shot < amount; ++shot) Discharge(targets.front(), baseDamage);
    engine::Audio::Play(m_shootSound);
}

void Minigun::ShootAux(const ZombieRef& target, float baseDamage) {
    const float angleRange = m_maxAngleRange * m_chargingDispersion.Evaluate(m_charge.Fraction());
    const float sweep = std::sin(m_pingPongDispersionSpeed * m_bulletsShot++);
    // With a range of 20 degrees and a curve value of 0.5, the bullets swing between -5 and 5.
    ShootAlong(AimAt(target, angleRange / 2 * sweep), baseDamage);
}

void Minigun::ApplyLevelFormulas(int level) {
    m_charge.duration = VeskLib::GameParameters().MinigunChargeDurationFormula.Evaluate({{"level", level}});
    m_targetFireRate = m_fireRateFactor;
}

}  // namespace game
