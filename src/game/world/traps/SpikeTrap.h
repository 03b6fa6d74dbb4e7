#pragma once

#include "engine/tween/Tween.h"
#include "game/world/traps/Trap.h"

namespace engine {
class ParticleSystem;
}
namespace VeskLib {
class CameraShakeProfile;
}

namespace game {

/// Strikes once, hard, and flings the dead into the air.
class SpikeTrap : public Trap {
    void Awake() override;
    void OnReady() override;
    void ActivateTrap() override;
    void OnCoolingDown() override;
    void ThrowBody(const ZombieInfo& zombie) override;
    float ActivationDelay() const override;
    float BaseCooldownDuration() const override;

    engine::Ref<VeskLib::CameraShakeProfile> m_cameraShakeProfile;
    engine::Ref<engine::ParticleSystem> m_smokeFX;
    engine::Ref<engine::Object> m_spikes;
    float m_spikeOnWaitTime = 1;  // seconds that they stay up

    engine::Tween m_currentTween;

    DESCRIBE(SpikeTrap, (Trap), m_cameraShakeProfile, m_smokeFX, m_spikes, m_spikeOnWaitTime)
};

}  // namespace game
