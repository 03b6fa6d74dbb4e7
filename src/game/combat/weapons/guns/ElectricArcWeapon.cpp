/*
 * Each shot is one projectile that gets its target, the hit count and the muzzle object itself
 * besides the muzzle's position.
 */
#include "game/combat/weapons/guns/ElectricArcWeapon.h"

#include "game/combat/projectiles/BulletProvider.h"

namespace game {

void ElectricArcWeapon::ShootAux(const ZombieRef& target, float baseDamage) {
    BulletInfo info = MakeBulletInfo(baseDamage);
    info.Hits = m_hits;
    info.SpawnTransform = m_bulletSpawnTransform;
    Provider().ProvideBullet(Muzzle(), engine::kNoRotation).Setup(target, info);
}

}  // namespace game
