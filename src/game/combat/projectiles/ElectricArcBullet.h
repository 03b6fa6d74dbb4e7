#pragma once

#include <string>

#include "engine/physics/LayerMask.h"
#include "game/combat/projectiles/BulletBase.h"

namespace game {

/// An arc of lightning between two ends that may move. It strikes its target at once, and a moment later branches to
/// zombies nearby, for as many generations as its info has `Hits`, each weaker than the last.
class ElectricArcBullet : public BulletBase {
public:
    using BulletBase::Setup;
    /// From the info's `SpawnTransform`.
    void Setup(const ZombieRef& target, const BulletInfo& info) override { Strike(target, info, nullptr); }

private:
    void Awake() override;
    void Update() override;
    void Strike(const ZombieRef& target, const BulletInfo& info, const ZombieRef& fromTarget);
    engine::Routine SpawnArcs();
    void Stretch();

    engine::LayerMask m_zombieLayerMask;
    std::string m_hitSound;
    float m_nextTargetRadius = 4;  // from the middle of this arc
    float m_lifeDuration = 0.25f;  // seconds
    float m_damageReductionFactor = 1;
    int m_maxArcShot = 1;
    engine::Ref<engine::Object> m_fxTransform;  // one unit long along z

    ZombieRef m_currentTarget;
    ZombieRef m_fromTarget;
    bool m_isBranch = false;
    float m_lifeCooldown = 0;
    engine::Vec3 m_baseFxScale{1};
    engine::Vec3 m_prevTargetPosition{0};
    engine::Vec3 m_prevSpawnPosition{0};

    DESCRIBE(ElectricArcBullet, (BulletBase), m_zombieLayerMask, m_hitSound, m_nextTargetRadius, m_lifeDuration,
             m_damageReductionFactor, m_maxArcShot, m_fxTransform)
};

}  // namespace game
