#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace VeskLib {
class CameraShakeProfile;
}

namespace game {

class PlayerMovement;
class Tank;

/// The volume at the tank's front. While the tank moves, a zombie that it meets dies and costs it a little speed.
class TankKillZone : public engine::Component, public engine::TriggerListener {
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// A zombie that came up to the standing tank is run over when it drives off.
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }

    engine::Ref<Tank> m_tank;
    engine::Ref<VeskLib::CameraShakeProfile> m_cameraShakeProfile;
    engine::Ref<engine::ParticleSystem> m_impactFX;

    engine::Ref<PlayerMovement> m_playerMovement;

    DESCRIBE(TankKillZone, (), m_tank, m_cameraShakeProfile, m_impactFX)
};

}  // namespace game
