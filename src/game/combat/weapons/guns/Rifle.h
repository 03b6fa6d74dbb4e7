#pragma once

#include "game/combat/weapons/guns/Firearm.h"

namespace game {

/// Hands each projectile its target. Levels add stun to the rifle, penetration to the hand cannon and fire rate to the
/// crossbow; for any other type they throw std::logic_error.
class Rifle : public Firearm {
private:
    void ShootAux(const ZombieRef& target, float baseDamage) override;
    void ApplyLevelFormulas(int level) override;

    int m_bulletPenetration = 0;
    float m_stunDuration = 0;

    DESCRIBE(Rifle, (Firearm), m_bulletPenetration)
};

}  // namespace game
