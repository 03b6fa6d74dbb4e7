#pragma once

#include <array>

#include "game/combat/weapons/guns/RocketLauncher.h"

namespace game {

/// Fires a volley of four rockets, one after another, that arch down around the target.
class QuadRocketLauncher : public RocketLauncher {
private:
    void Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) override;
    void ShootAux(const ZombieRef& target, float baseDamage) override;
    const VeskLib::FormulaParameter& RadiusFormula() const override;
    engine::Routine ShootWithDelay(BulletInfo info, engine::Vec3 spawnPos, engine::Quat rotation);

    std::array<engine::Vec3, 4> m_aimPoints{};  // a new order redirects what is left of the volley before it

    DESCRIBE(QuadRocketLauncher, (RocketLauncher))
};

}  // namespace game
