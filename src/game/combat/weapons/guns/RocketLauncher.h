#pragma once

#include "game/combat/weapons/guns/Firearm.h"

namespace game {

/// Fires one rocket an order, at the nearest target, however many shots are due. Levels widen the blast.
class RocketLauncher : public Firearm {
protected:
    void Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) override;
    void ShootAux(const ZombieRef& target, float baseDamage) override;
    virtual const VeskLib::FormulaParameter& RadiusFormula() const;

    float m_rocketExplosionRadius = 2.7f;

private:
    void ApplyLevelFormulas(int level) final;

    DESCRIBE(RocketLauncher, (Firearm), m_rocketExplosionRadius)
};

/// Lobs a bouncing grenade instead.
class GrenadeLauncher : public RocketLauncher {
private:
    void ShootAux(const ZombieRef& target, float baseDamage) override;
    const VeskLib::FormulaParameter& RadiusFormula() const override;

    DESCRIBE(GrenadeLauncher, (RocketLauncher))
};

}  // namespace game
