/*
 * Enters the projectile components and their provider into the engine's type registry in a single
 * call. BulletBase, from which the bullets derive, is not itself in the list.
 */
#include "engine/assets/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "game/combat/projectiles/BellExplosiveBullet.h"
#include "game/combat/projectiles/BulletProvider.h"
#include "game/combat/projectiles/ElectricArcBullet.h"
#include "game/combat/projectiles/GrenadeBullet.h"
#include "game/combat/projectiles/HomingBullet.h"
#include "game/combat/projectiles/LightArcBullet.h"
#include "game/combat/projectiles/RocketBullet.h"
#include "game/combat/projectiles/ShurikenBullet.h"
#include "game/combat/projectiles/ThunderHammerBullet.h"

namespace game {

void RegisterProjectileTypes(engine::TypeRegistry& types) {
    // PhysicBullet is listed in its own right, besides being the base of LightArcBullet and
    // RocketBullet.
    types.Add<BulletProvider, PhysicBullet, LightArcBullet, HomingBullet, RocketBullet, GrenadeBullet,
              BellExplosiveBullet, ElectricArcBullet, ShurikenBullet, ThunderHammerBullet>();
}

}  // namespace game
