#pragma once

#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A pooled patch of acid that takes one health a second from a player who stands in it, until it dries up.
class AcidPuddle : public engine::Component, public engine::TriggerListener {
public:
    void Setup();

private:
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<engine::ParticleSystem> m_puddleFX;  ///< Authored to last ten seconds.
    std::vector<engine::Ref<engine::ParticleSystem>> m_childParticles;

    float m_damageCooldown = 0;
    float m_lifespan = 0;

    DESCRIBE(AcidPuddle, (), m_puddleFX, m_childParticles)
};

}  // namespace game
