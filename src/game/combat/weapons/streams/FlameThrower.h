#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/weapons/WeaponBase.h"

namespace game {

/// Burns every zombie in a cone in front of its wielder at each order. The flame lasts from one order to the next.
class FlameThrower : public WeaponBase {
public:
    bool ShootNPC(const ZombieRef& target, float baseDamage) override;

    /// The pilot light.
    engine::Ref<engine::ParticleSystem> StartingFlameFX() const { return m_startingFlameFX; }

private:
    void Start() override { StopWhenInterrupted(); }
    void Update() override;
    void OnDisable() override { StopAttacking(); }

    void Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) override;
    void StopAttacking() override;
    void ApplyLevelFormulas(int level) override;
    void SetGolden(bool golden) override;
    virtual void ActionOnZombie(float baseDamage, ZombieInfo& zombie);
    void Spray(float baseDamage);
    engine::ParticleSystem& CurrentFlame() const { return m_isGolden ? *m_flameGoldFX : *m_flameFX; }

    float m_angleRange = 40;  // degrees from edge to edge
    engine::LayerMask m_detectionLayer;
    engine::Ref<engine::ParticleSystem> m_flameFX;
    engine::Ref<engine::ParticleSystem> m_flameGoldFX;
    engine::Ref<engine::ParticleSystem> m_startingFlameFX;
    std::string m_fireLoopSound;
    std::string m_fireLoopSoundNPC;

    bool m_isAttacking = false;
    bool m_isGolden = false;
    float m_cooldownBeforeStop = 0;
    engine::SoundHandle m_loopSound;

    DESCRIBE(FlameThrower, (WeaponBase), m_angleRange, m_detectionLayer, m_flameFX, m_flameGoldFX, m_startingFlameFX,
             m_fireLoopSound, m_fireLoopSoundNPC)
};

}  // namespace game
