#pragma once

#include "game/combat/projectiles/BulletBase.h"
#include "game/combat/projectiles/Strikes.h"

namespace game {

/// Follows one zombie and never misses. It reserves its damage at launch, and stuns when it arrives.
class HomingBullet : public BulletBase {
public:
    using BulletBase::Setup;
    void Setup(const ZombieRef& target, const BulletInfo& info) override;

private:
    void Update() override;

    float m_speed = 10;  // units a second
    RagdollMaterial m_ragdollMaterial = RagdollMaterial::DEFAULT;

    ZombieRef m_target;

    DESCRIBE(HomingBullet, (BulletBase), m_speed, m_ragdollMaterial)
};

}  // namespace game
