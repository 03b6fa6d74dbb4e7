#pragma once

#include "game/combat/projectiles/Blast.h"
#include "game/combat/projectiles/PhysicBullet.h"

namespace game {

/// Leaves slowly, speeds up, and explodes wherever its flight ends.
class RocketBullet : public PhysicBullet {
public:
    void Launch(engine::Vec3 direction, const BulletInfo& info, float explosionRadius);

private:
    void Update() override;
    bool OnTargetReached(ZombieInfo& zombie) override;
    void EndFlight() override;

    Blast m_blast;
    float m_explosionRadius = 0;

    DESCRIBE(RocketBullet, (PhysicBullet), m_blast)
};

}  // namespace game
