#pragma once

#include <string>

#include "engine/physics/LayerMask.h"
#include "game/combat/projectiles/BulletBase.h"

namespace game {

/// A spinning star that bounces from each zombie to the nearest other, for as many `Hits` as its info has. It reserves
/// its damage on each as it turns towards it.
class ShurikenBullet : public BulletBase {
public:
    using BulletBase::Setup;
    void Setup(const ZombieRef& target, const BulletInfo& info) override;

private:
    void Update() override;
    void HeadFor(const ZombieRef& target);
    ZombieRef PickNextTarget() const;

    engine::LayerMask m_zombieLayerMask;
    std::string m_hitSound;
    float m_nextTargetRadius = 4;
    float m_speed = 10;  // units a second

    ZombieRef m_nextTarget;

    DESCRIBE(ShurikenBullet, (BulletBase), m_zombieLayerMask, m_hitSound, m_nextTargetRadius, m_speed)
};

}  // namespace game
