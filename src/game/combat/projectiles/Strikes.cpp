/*
 * Turns two points into a level direction, a collider into a live zombie, and the arrival of a
 * shot into a ragdoll or a knockback.
 */
#include "game/combat/projectiles/Strikes.h"

#include "framework/core/registry/Singleton.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/SMathUtils.h"

namespace game {

using namespace engine;

Vec3 AimDirection(Vec3 from, Vec3 to) {
    return SMathUtils::FastNormalized(Flat(to - from));
}

ZombieInfo* ZombieOf(const Collider* collider) {
    ZombieInfo* zombie = collider ? VeskLib::Get<CrowdController>()->Find(*collider) : nullptr;
    return ZombieInfo::IsAlive(zombie) ? zombie : nullptr;
}

// Expects ShotLaunched to have been called on the target for this shot; the damage in `info` is
// not read here.
void LandShot(ZombieInfo& target, const BulletInfo& info, Vec3 heading, RagdollMaterial material, Vec3 killImpulse) {
    target.Hit(KillerOf(target, info));
    // Read only after Hit, which may have killed the zombie; a corpse gets no knockback.
    if (target.IsDead) return Ragdoll::Spawn(target, material).ApplyImpulse(killImpulse);
    target.AddKnockbackForce(heading, info.KnockbackForce);
}

}  // namespace game
