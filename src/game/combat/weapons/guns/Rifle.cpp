/*
 * Serves several weapon types with one class. The level formula sets a different stat for each
 * type, while ShootAux puts both penetration and stun into every projectile, so a stat that the
 * type doesn't level keeps the value it had.
 */
#include "game/combat/weapons/guns/Rifle.h"

#include "framework/parameters/GameParameterList.h"
#include "game/combat/projectiles/BulletProvider.h"

namespace game {

void Rifle::ShootAux(const ZombieRef& target, float baseDamage) {
    BulletInfo info = MakeBulletInfo(baseDamage);
    info.Penetration = m_bulletPenetration;
    info.StunDuration = m_stunDuration;
    Provider().ProvideBullet(Muzzle(), engine::LookRotation(AimAt(target))).Setup(target, info);
}

void Rifle::ApplyLevelFormulas(int level) {
    const auto& parameters = VeskLib::GameParameters();
    switch (GetWeaponType()) {
        case WeaponType::RIFLE:
            m_stunDuration = parameters.RifleStunDurationFormula.Evaluate({{"level", level}});
            break;
        case WeaponType::DESERT_EAGLE:
            m_bulletPenetration = parameters.DesertEaglePenetrationFormula.EvaluateInt({{"level", level}});
            break;
        case WeaponType::CROSSBOW:
            // Adds to the factor already there, so the result depends on its value at the call.
            m_fireRateFactor += parameters.CrossbowAdditionalFireRateFactorFormula.EvaluateInt({{"level", level}});
            break;
        // A further weapon type that uses this class needs its own case above, even if its levels
        // change nothing.
        default: throw std::logic_error("A rifle has no levels as " + engine::EnumName(GetWeaponType()));
    }
}

}  // namespace game
