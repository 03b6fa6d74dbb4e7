#pragma once

#include <span>

#include "game/combat/crowd/FoundColliders.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/combat/crowd/ZombieRef.h"
#include "game/combat/projectiles/BulletInfo.h"
#include "game/combat/ragdolls/Ragdoll.h"

/// The steps that weapons and projectiles share on their way from an aim to a corpse.
namespace game {

using RagdollMaterial = Ragdoll::RagdollMaterial;

/// The impulse on a zombie that is killed by something aimed at it.
inline constexpr float kKillImpulse = 10;

/// The horizontal unit vector from one point towards another.
engine::Vec3 AimDirection(engine::Vec3 from, engine::Vec3 to);

/// The live zombie of the crowd that the collider belongs to, if any.
ZombieInfo* ZombieOf(const engine::Collider* collider);

/// Who is credited when the shot kills that zombie: its owner, or the zombie itself once the owner is gone.
inline IZombieKiller* KillerOf(ZombieInfo& zombie, const BulletInfo& info) {
    return info.Owner ? info.Owner.Get() : &zombie;
}

/// Credits the damage that a projectile reserved at its launch. A survivor is pushed along `heading`; a corpse is
/// thrown by `killImpulse`.
void LandShot(ZombieInfo& target, const BulletInfo& info, engine::Vec3 heading, RagdollMaterial material,
              engine::Vec3 killImpulse);

}  // namespace game
