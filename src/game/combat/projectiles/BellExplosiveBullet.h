#pragma once

#include "engine/tween/Easing.h"
#include "game/combat/projectiles/Blast.h"
#include "game/combat/projectiles/BulletBase.h"

namespace game {

/// Flies a bell-shaped path over everything in its way and explodes where it lands: dynamite, and a volley's rockets.
class BellExplosiveBullet : public BulletBase {
public:
    /// To the ground below `target`, in `seconds`.
    void Launch(const BulletInfo& info, engine::Vec3 target, float seconds, float explosionRadius);

private:
    Blast m_blast;
    engine::EasingType m_easeType = engine::EasingType::LINEAR;

    DESCRIBE(BellExplosiveBullet, (BulletBase), m_blast, m_easeType)
};

}  // namespace game
