#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Object;
}

namespace game {

class IZombieKiller;

/// What a weapon hands to each projectile.
struct BulletInfo {
    engine::Ref<IZombieKiller> Owner;  ///< Credited with the kills; may be gone before the projectile lands.
    float Damage = 0;
    int Penetration = 0;     ///< Zombies that a straight bullet damages; 0 counts as 1.
    float StunDuration = 0;  ///< Seconds.
    float KnockbackForce = 0;
    int Hits = 0;                                ///< Bounces, bolts or further generations of arcs.
    float SpeedFactor = 0;                       ///< 0 counts as 1.
    engine::Ref<engine::Object> SpawnTransform;  ///< Where an arc starts.
};

}  // namespace game
