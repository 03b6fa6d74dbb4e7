#pragma once

#include "game/combat/weapons/guns/Firearm.h"

namespace game {

/// The drone's coil, whose projectile is an arc of chain lightning.
class ElectricArcWeapon : public Firearm {
private:
    void ShootAux(const ZombieRef& target, float baseDamage) override;

    int m_hits = 0;  // generations of arcs after the first

    DESCRIBE(ElectricArcWeapon, (Firearm), m_hits)
};

}  // namespace game
