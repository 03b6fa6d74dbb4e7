#pragma once

#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "game/combat/crowd/IZombieKiller.h"

namespace game {

/// The shock wave of a revival. It spreads for a second and kills each zombie that it reaches, but for bosses outside
/// the arena, which lose half their full health.
class KillZone : public engine::Component, public IZombieKiller {
public:
    void StartExplosion();
    float GetTargetExplosionRadius() const;
    void OnKillZombie(ZombieInfo&) override {}

private:
    void FixedUpdate() override;
    void Strike(ZombieInfo& zombie);

    engine::LayerMask m_zombieLayerMask;

    float m_explosionTimer = 0;  // seconds left
    float m_explosionRadius = 0;
    std::vector<engine::Ref<ZombieInfo>> m_hitDuringExplosion;

    DESCRIBE(KillZone, (), m_zombieLayerMask)
};

}  // namespace game
