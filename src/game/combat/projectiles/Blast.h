#pragma once

#include <string>

#include "engine/base/Describe.h"
#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/projectiles/BulletInfo.h"

namespace VeskLib {
class CameraShakeProfile;
}

namespace game {

/// How an explosive projectile goes off. Every zombie in the radius takes the whole damage; the dead are flung outwards
/// and the survivors are drawn in.
struct Blast {
    /// On the ground below `position`.
    void Detonate(engine::Vec3 position, float radius, const BulletInfo& info) const;

    engine::LayerMask m_zombieLayerMask;
    std::string m_explosionSound;
    engine::Ref<VeskLib::CameraShakeProfile> m_shakeProfile;

    DESCRIBE(Blast, (), m_zombieLayerMask, m_explosionSound, m_shakeProfile)
};

}  // namespace game
