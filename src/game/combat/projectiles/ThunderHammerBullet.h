#pragma once

#include <string>

#include "engine/physics/LayerMask.h"
#include "game/combat/projectiles/BulletBase.h"

namespace engine {
class Renderer;
}
namespace VeskLib {
class CameraShakeProfile;
}

namespace game {

/// A thrown hammer. Where it strikes it vanishes, and calls down a bolt on one zombie nearby after another, for as many
/// `Hits` as its info has.
class ThunderHammerBullet : public BulletBase {
public:
    /// Keeps the pattern on a hammer's head moving, also while the game is paused.
    static void AnimateGlow(engine::Renderer& hammer);

    using BulletBase::Setup;
    void Setup(const ZombieRef& target, const BulletInfo& info) override;

private:
    void Update() override;
    void Land(engine::Vec3 heading);
    engine::Routine StruckBolts();
    void StrikeBolt(ZombieInfo& zombie, bool withSound);

    engine::LayerMask m_zombieLayerMask;
    std::string m_hitSound;
    std::string m_boltSound;
    float m_boltsRadius = 4;
    float m_boltsDamageFactor = 1;
    float m_speed = 10;           // units a second
    float m_rotationSpeed = 720;  // degrees a second
    engine::Ref<engine::Renderer> m_renderer;
    engine::Ref<VeskLib::CameraShakeProfile> m_cameraShakeProfile;

    ZombieRef m_target;
    bool m_hasHit = false;

    DESCRIBE(ThunderHammerBullet, (BulletBase), m_zombieLayerMask, m_hitSound, m_boltSound, m_boltsRadius,
             m_boltsDamageFactor, m_speed, m_rotationSpeed, m_renderer, m_cameraShakeProfile)
};

}  // namespace game
