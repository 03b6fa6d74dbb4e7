#pragma once

#include "game/combat/weapons/guns/Firearm.h"

namespace VeskLib {
class CameraShakeProfile;
}

namespace game {

/// Fires a fan of pellets, each with the whole damage.
class Shotgun : public Firearm {
private:
    void Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) override;
    void ShootAux(const ZombieRef& target, float baseDamage) override;
    void ApplyLevelFormulas(int level) override;

    engine::Ref<VeskLib::CameraShakeProfile> m_shakeProfile;
    int m_bulletsPerShot = 5;
    float m_angleRange = 20;  // degrees

    DESCRIBE(Shotgun, (Firearm), m_shakeProfile, m_bulletsPerShot, m_angleRange)
};

}  // namespace game
