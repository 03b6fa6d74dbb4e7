#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/WeightedPool.h"
#include "game/combat/crowd/IZombieKiller.h"
#include "game/combat/health/IHealthEntity.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class BulletProvider;
class HealthBar;
class PlayerController;

/// The vehicle that the player drives for a while. Its turret fires rockets at the player's target, its bar shows the
/// time left, and that time runs only once a level has begun.
class Tank : public engine::Component, public IZombieKiller, public IHealthEntity {
public:
    /// It has landed.
    void Init();
    float ShootRange() const { return m_shootRange; }

    void OnKillZombie(ZombieInfo&) override {}
    float GetHealthPercent() const override;
    engine::Vec3 GetHealthBarPosition() const override;
    int GetHealthSegmentToDisplay() const override { return 1; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnPauseChanged(bool paused);
    void Shoot(const ZombieInfo& target);
    void TurnTurret(const ZombieInfo* target);

    engine::Ref<engine::Object> m_rotationTurret;
    float m_shootRange = 12;
    float m_fireRate = 2;  // shots a second
    float m_turretRotationSpeed = 10;
    engine::Ref<BulletProvider> m_bulletProvider;
    engine::Ref<engine::Object> m_bulletSpawn;
    float m_rocketExplosionRadius = 3;
    float m_baseZombieHealthDamageMultiplier = 1;
    engine::Ref<engine::ParticleSystem> m_fallImpactFX;
    engine::Ref<engine::ParticleSystem> m_muzzleFX;
    std::string m_shootSound;
    std::string m_tankFallSound;
    std::string m_tankEngineSound;
    VeskLib::WeightedPool<engine::Color> m_tankPossibleColorsPool;
    std::vector<engine::Ref<engine::Renderer>> m_renderersAffectedByColorChange;

    float m_shootTimer = 0;
    engine::Ref<PlayerController> m_playerController;
    engine::Ref<HealthBar> m_durationBar;
    bool m_hasEnteredIngame = false;
    float m_equippedTimer = 0;  // seconds left

    DESCRIBE(Tank, (), m_rotationTurret, m_shootRange, m_fireRate, m_turretRotationSpeed, m_bulletProvider,
             m_bulletSpawn, m_rocketExplosionRadius, m_baseZombieHealthDamageMultiplier, m_fallImpactFX, m_muzzleFX,
             m_shootSound, m_tankFallSound, m_tankEngineSound, m_tankPossibleColorsPool,
             m_renderersAffectedByColorChange)
};

}  // namespace game
