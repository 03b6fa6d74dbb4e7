/*
 * Launches one explosive projectile for each order, a rocket or a grenade. Both weapons share Fire
 * and the level step, and differ in the projectile that ShootAux launches and in the formula that
 * RadiusFormula returns.
 */
#include "game/combat/weapons/guns/RocketLauncher.h"

#include "framework/parameters/GameParameterList.h"
#include "game/combat/projectiles/BulletProvider.h"
#include "game/combat/projectiles/GrenadeBullet.h"
#include "game/combat/projectiles/RocketBullet.h"

namespace game {

using namespace engine;

void RocketLauncher::Fire(std::span<const ZombieRef> targets, int, float baseDamage) {
    // The 1 limits the base class to the first target. With no targets nothing is launched, but
    // the sound still plays.
    Firearm::Fire(targets, 1, baseDamage);
}

void RocketLauncher::ShootAux(const ZombieRef& target, float baseDamage) {
    const Vec3 direction = AimAt(target);
    auto& rocket = Provider().ProvideBullet<RocketBullet>(Muzzle(), LookRotation(direction));
    rocket.Launch(direction, MakeBulletInfo(baseDamage), m_rocketExplosionRadius);
}

const VeskLib::FormulaParameter& RocketLauncher::RadiusFormula() const {
    return VeskLib::GameParameters().RocketExplosionRadiusFormula;
}

void RocketLauncher::ApplyLevelFormulas(int level) {
    // The virtual call picks the weapon's own formula, which is how this method can be final. The
    // result replaces the radius that the field started with.
    m_rocketExplosionRadius = RadiusFormula().Evaluate({{"level", level}});
}

void GrenadeLauncher::ShootAux(const ZombieRef& target, float baseDamage) {
    const Vec3 direction = AimAt(target);
    auto& grenade = Provider().ProvideBullet<GrenadeBullet>(Muzzle(), LookRotation(direction));
    // Unlike the rocket, the grenade also gets the target itself, which must therefore be set.
    grenade.Launch(*target, direction, MakeBulletInfo(baseDamage), m_rocketExplosionRadius);
}

const VeskLib::FormulaParameter& GrenadeLauncher::RadiusFormula() const {
    return VeskLib::GameParameters().GrenadeLauncherExplosionRadiusFormula;
}

}  // namespace game
