#pragma once

#include <vector>

#include "game/combat/projectiles/BulletBase.h"
#include "game/combat/projectiles/Strikes.h"

namespace game {

/// Flies straight, sweeping its path every frame, and hurts the zombies that it meets, each once and each less than the
/// one before. It ends at its last zombie, at an obstacle or at its greatest distance.
class PhysicBullet : public BulletBase {
public:
    void Setup(const ZombieRef& target, const BulletInfo& info) override;
    void Setup(engine::Vec3 direction, const BulletInfo& info) override;

protected:
    void Update() override;
    /// What is swept over a step of that length.
    virtual engine::Convex SweptVolume(engine::Vec3 from, float stepLength) const;
    /// Answers whether the flight goes on.
    virtual bool OnTargetReached(ZombieInfo& zombie);
    /// At an obstacle or at the greatest distance.
    virtual void EndFlight() { ReturnBullet(); }

    float m_speed = 30;  // units a second
    float m_hitRadius = 0.2f;
    engine::Vec3 m_direction{0};
    float m_currentSpeed = 0;

private:
    void Sweep(engine::Vec3 from, float stepLength);

    float m_maxDistance = 15;
    engine::LayerMask m_bulletHitMask;
    float m_damageReductionFactor = 1;
    RagdollMaterial m_ragdollMaterial = RagdollMaterial::DEFAULT;

    engine::Vec3 m_spawnPos{0};
    std::vector<ZombieRef> m_hitZombies;

    DESCRIBE(PhysicBullet, (BulletBase), m_speed, m_hitRadius, m_maxDistance, m_bulletHitMask, m_damageReductionFactor,
             m_ragdollMaterial)
};

}  // namespace game
