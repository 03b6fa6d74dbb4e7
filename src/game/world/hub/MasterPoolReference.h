#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}
namespace VeskLib {
class GCurrency;
}

namespace game {

class AcidBall;
class AcidPuddle;
class CoinObject;
class DeathFX;
class HealthBar;
class Ragdoll;
class RepairDrone;
class ReturnToPoolVFX;
class TextFX;

/// The game scene's catalogue of pooled templates, a singleton. It registers their pools as it comes alive, each under
/// the very component or object that its field holds: `MasterPool::SpawnObject(*pools->DeathFX, position)`.
class MasterPoolReference : public engine::Component {
public:
    using Templates = std::vector<engine::Ref<engine::Object>>;

    /// By `EZombieType`.
    const Templates& ZombieTemplates() const {
        return m_inFallbackMode ? m_zombieTemplateFallbacks : m_zombieTemplates;
    }
    /// Whether the device can't draw instances, so that zombies have ordinary renderers.
    static bool InFallbackMode();

    /// The gem's for gems, else the coin's.
    engine::Ref<CoinObject> GetCoinTemplate(engine::Ref<VeskLib::GCurrency> currency) const;
    engine::Ref<engine::ParticleSystem> GetCoinFXTemplate(engine::Ref<VeskLib::GCurrency> currency) const;
    engine::Ref<TextFX> GetCoinTextFXTemplate(engine::Ref<VeskLib::GCurrency> currency) const;

    engine::Ref<Ragdoll> ZombieRagdoll;
    engine::Ref<game::DeathFX> DeathFX;
    engine::Ref<engine::ParticleSystem> WallPunchFX, WallBreakFX;
    engine::Ref<HealthBar> ZombieHealthBar;  ///< Has no pool here.
    engine::Ref<HealthBar> BarricadeHealthBar, PlayerHealthBar, TankHealthBar;
    engine::Ref<TextFX> CoinTextFX, GemTextFX;
    engine::Ref<ReturnToPoolVFX> RocketExplosionFX;
    engine::Ref<engine::ParticleSystem> KamikazeExplosionFX, GetCoinFX, GetGemFX;
    engine::Ref<CoinObject> CoinTemplate, GemTemplate;
    engine::Ref<RepairDrone> RepairDroneTemplate;
    engine::Ref<engine::ParticleSystem> GoldZombieDeathFX, GemZombieDeathFX;
    engine::Ref<ReturnToPoolVFX> ThunderHammerBoltFX, ThunderHammerHitFX;
    engine::Ref<engine::ParticleSystem> TeslaHitFX, FrozenZombieExplosionFX, BossFrozenColdBreatheFX;
    engine::Ref<game::AcidBall> AcidBall;
    engine::Ref<game::AcidPuddle> AcidPuddle;
    engine::Ref<engine::Object> HelicopterReference;  ///< Cloned, not pooled.

private:
    void Awake() override;
    void RegisterZombiePools() const;
    void RegisterOtherPools() const;

    Templates m_zombieTemplates;
    Templates m_zombieTemplateFallbacks;
    bool m_inFallbackMode = false;

    DESCRIBE(MasterPoolReference, (), m_zombieTemplates, m_zombieTemplateFallbacks, ZombieRagdoll, DeathFX, WallPunchFX,
             WallBreakFX, ZombieHealthBar, BarricadeHealthBar, PlayerHealthBar, TankHealthBar, CoinTextFX, GemTextFX,
             RocketExplosionFX, KamikazeExplosionFX, GetCoinFX, GetGemFX, CoinTemplate, GemTemplate,
             RepairDroneTemplate, GoldZombieDeathFX, GemZombieDeathFX, ThunderHammerBoltFX, ThunderHammerHitFX,
             TeslaHitFX, FrozenZombieExplosionFX, BossFrozenColdBreatheFX, AcidBall, AcidPuddle, HelicopterReference)
};

}  // namespace game
