#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The weather of a boss level: an effect under its object, from the level's start until the lobby.
class BossVFX : public engine::Component {
    void Awake() override;
    void Begin();
    void End();

    engine::Ref<engine::ParticleSystem> m_bossVFXTemplate;
    engine::Ref<engine::ParticleSystem> m_instantiatedFX;

    DESCRIBE(BossVFX, (), m_bossVFXTemplate)
};

}  // namespace game
