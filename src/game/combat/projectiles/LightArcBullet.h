#pragma once

#include <string>

#include "game/combat/projectiles/PhysicBullet.h"

namespace game {

/// The wave that the energy blade throws: a bullet as wide as twice its hit radius, and taller than any zombie.
class LightArcBullet : public PhysicBullet {
private:
    void Update() override;
    engine::Convex SweptVolume(engine::Vec3 from, float stepLength) const override;
    bool OnTargetReached(ZombieInfo& zombie) override;

    std::string m_arcHitSound;
    float m_hitSoundCooldown = 0;

    DESCRIBE(LightArcBullet, (PhysicBullet), m_arcHitSound)
};

}  // namespace game
