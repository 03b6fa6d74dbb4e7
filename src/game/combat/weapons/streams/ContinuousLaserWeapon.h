#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/weapons/Charge.h"
#include "game/combat/weapons/WeaponBase.h"

namespace engine {
class LaserBeam;
}

namespace game {

/// A beam straight ahead of the player that grows stronger, thicker and hotter while it fires. Each order allows it one
/// hit, on the first zombie that the beam then meets.
class ContinuousLaserWeapon : public WeaponBase {
private:
    void Start() override { StopWhenInterrupted(); }
    void Update() override;
    void OnDisable() override { StopAttacking(); }

    void Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) override;
    void StopAttacking() override;
    void ApplyLevelFormulas(int level) override;
    void SetGolden(bool golden) override;
    void CastBeam(float charge);
    void Burn(ZombieInfo& zombie, float charge);
    void ShowCharge(float charge);

    engine::Ref<engine::LaserBeam> m_laser;
    std::string m_laserSoundLoop;
    engine::LayerMask m_laserLayerMask;
    engine::Curve m_chargingCurve;            // from the charge to the look, 0 to 1
    engine::Curve m_chargingSoundPitchCurve;  // from the charge to semitones; 4 is the sound's own pitch
    engine::Gradient m_chargingColor;         // over the look
    engine::Gradient m_chargingGoldColor;
    std::vector<engine::Ref<engine::ParticleSystem>> m_laserFXToColor;  // they take the beam's hue

    Charge m_charge;
    bool m_isAttacking = false;
    bool m_needShoot = false;
    bool m_isGolden = false;
    float m_baseDamage = 0;
    engine::SoundHandle m_loopSound;

    DESCRIBE(ContinuousLaserWeapon, (WeaponBase), m_laser, m_laserSoundLoop, m_laserLayerMask, m_chargingCurve,
             m_chargingSoundPitchCurve, m_chargingColor, m_chargingGoldColor, m_laserFXToColor)
};

}  // namespace game
