#pragma once

#include "game/combat/weapons/guns/Firearm.h"

namespace game {

/// A machine pistol that sprays at random. Its fire rate has a formula of its own.
class Uzi : public Firearm {
private:
    void ShootAux(const ZombieRef& target, float baseDamage) override;
    void ApplyLevelFormulas(int level) override;

    float m_angleRange = 20;  // degrees

    DESCRIBE(Uzi, (Firearm), m_angleRange)
};

}  // namespace game
