#pragma once

#include "engine/physics/LayerMask.h"
#include "framework/core/states/GameState.h"
#include "game/combat/drone/DroneModuleBase.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Circles the drone down to the player and leaves a shield there. When the shield breaks it throws the zombies back,
/// and only then does the cooldown begin.
class ShieldDroneModule : public DroneModuleBase {
public:
    void Init(Drone& drone) override;
    void OnDespawn() override;
    /// Starts the flight at once.
    void SetupShield();

private:
    void DoBehaviour() override;
    bool DoAction() override;
    float GetActionInterval() const override { return m_shieldCooldown; }
    void RefreshStats() override;

    void OnLobbyEnter(VeskLib::EGameState newState, VeskLib::EGameState oldState);
    void Fly();
    void AimEmitter() const;
    void OnShieldChanged(bool shielded);
    void KnockZombiesBack() const;

    engine::Vec3 m_targetPlayerPositionOffset{0};  // where the flight ends
    float m_shieldAnimSpinSpeed = 360;             // degrees a second
    float m_animDuration = 1;
    engine::Ref<engine::Object> m_shieldTransform;
    float m_rotationSpeed = 10;
    engine::Ref<engine::ParticleSystem> m_waveFX;
    float m_knockbackRadius = 3;
    float m_knockbackForce = 1;
    engine::LayerMask m_knockbackMask;

    float m_shieldCooldown = 0;
    float m_shieldAnimAngle = 0;
    float m_animCompletionTimer = 0;
    bool m_waitForCooldownReset = false;
    bool m_isShielding = false;

    DESCRIBE(ShieldDroneModule, (DroneModuleBase), m_targetPlayerPositionOffset, m_shieldAnimSpinSpeed, m_animDuration,
             m_shieldTransform, m_rotationSpeed, m_waveFX, m_knockbackRadius, m_knockbackForce, m_knockbackMask)
};

}  // namespace game
