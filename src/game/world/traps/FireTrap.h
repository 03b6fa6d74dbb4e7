#pragma once

#include "game/world/traps/Trap.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Burns for some seconds, and hurts once a second.
class FireTrap : public Trap {
    void Update() override;
    void OnDestroy() override;
    void OnReady() override { PutOut(); }
    void ActivateTrap() override;
    void OnCoolingDown() override { PutOut(); }
    void ThrowBody(const ZombieInfo& zombie) override;
    float ActivationDelay() const override;
    float BaseCooldownDuration() const override;
    void PutOut();

    engine::Ref<engine::ParticleSystem> m_fireFX;

    engine::RoutineHandle m_burning;
    float m_damageTimer = 0;  // seconds until the next burn

    DESCRIBE(FireTrap, (Trap), m_fireFX)
};

}  // namespace game
