#pragma once

#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Sends a pooled effect back when the particle system on its object has stopped.
class ReturnToPoolVFX : public engine::Component {
public:
    /// Takes one from the pool of `source`, tells it where to return, and plays it.
    static ReturnToPoolVFX& Spawn(const ReturnToPoolVFX& source, engine::Vec3 position,
                                  engine::Quat rotation = engine::kNoRotation);

    engine::Ref<engine::ParticleSystem> ParticleSystem() const { return m_particleSystem; }

    /// The pool's source, and what goes back to it.
    engine::Ref<const engine::Tracked> Template;
    engine::Ref<engine::Tracked> Instance;

private:
    void Awake() override;
    void OnStopped();

    engine::Ref<engine::ParticleSystem> m_particleSystem;
};

}  // namespace game
