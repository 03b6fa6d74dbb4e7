/*
 * Fills the object pools when the scene's catalogue comes alive, and picks between coin and gem
 * templates for callers. Awake first settles whether the fallback zombies are in use, because the
 * choice of zombie list depends on it, and then registers the zombies and everything else. The
 * currency getters share one rule: the hard currency gets the gem version, and whatever else is
 * passed gets the coin version.
 */
#include "game/world/hub/MasterPoolReference.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"
#include "framework/core/pools/MasterPool.h"
#include "game/Shortcuts.h"
#include "game/combat/acid/AcidBall.h"
#include "game/combat/acid/AcidPuddle.h"
#include "game/combat/crowd/ZombieType.h"
#include "game/combat/drone/RepairDrone.h"
#include "game/combat/effects/DeathFX.h"
#include "game/combat/effects/ReturnToPoolVFX.h"
#include "game/combat/effects/TextFX.h"
#include "game/combat/health/HealthBar.h"
#include "game/combat/ragdolls/Ragdoll.h"
#include "game/world/pickups/CoinObject.h"

namespace game {

using namespace Shortcuts;
using engine::Ref;
using VeskLib::GCurrency;

namespace {

// Becomes the second argument of RegisterObject: false for growing, true for circular.
enum PoolKind { kGrowing, kCircular };

// One row of the table in RegisterOtherPools. The source is null when the field it comes from was
// left unset.
struct Pool {
    const engine::Tracked* source;
    PoolKind kind;
    int size;
};

// Normal zombies get 200, gold and gem zombies 3 each, and the remaining types 30 each.
int ZombiePoolSize(EZombieType type) {
    if (type == EZombieType::NORMAL) return 200;
    return type == EZombieType::GOLD || type == EZombieType::GEM ? 3 : 30;
}

}  // namespace

// Asks the device on each call and needs no instance; ZombieTemplates uses the answer that Awake
// stored.
bool MasterPoolReference::InFallbackMode() {
    return !engine::Device::Current().info.supportsInstancing;
}

Ref<CoinObject> MasterPoolReference::GetCoinTemplate(Ref<GCurrency> currency) const {
    return currency == HardCurrency() ? GemTemplate : CoinTemplate;
}

Ref<engine::ParticleSystem> MasterPoolReference::GetCoinFXTemplate(Ref<GCurrency> currency) const {
    return currency == HardCurrency() ? GetGemFX : GetCoinFX;
}

Ref<TextFX> MasterPoolReference::GetCoinTextFXTemplate(Ref<GCurrency> currency) const {
    return currency == HardCurrency() ? GemTextFX : CoinTextFX;
}

void MasterPoolReference::Awake() {
    InitSingleton(this);
    // Has to come before the zombie pools are registered. Otherwise ZombieTemplates would still
    // return the instanced list on a device that needs the fallbacks, and the wrong templates
    // would get the pools.
    m_inFallbackMode = InFallbackMode();
    RegisterZombiePools();
    RegisterOtherPools();
}

void MasterPoolReference::RegisterZombiePools() const {
    int type = 0;
    // The position in the list is taken as the type's value, so the list must follow the order of
    // EZombieType: the third template gets the size for value 2. Each entry is dereferenced, so
    // the list may have no empty slot.
    for (const Ref<engine::Object>& zombie : ZombieTemplates()) {
        VeskLib::MasterPool::RegisterObject(*zombie, false, ZombiePoolSize(static_cast<EZombieType>(type++)));
    }
}

void MasterPoolReference::RegisterOtherPools() const {
    // Each size belongs to the template beside it. The coin row, for example, ends as
    // RegisterObject(coin, false, 200).
    const Pool pools[] = {
        {ZombieRagdoll, kGrowing, 15},       {DeathFX, kCircular, 10},
        {PlayerHealthBar, kGrowing, 1},      {TankHealthBar, kGrowing, 1},
        {BarricadeHealthBar, kGrowing, 4},   {WallPunchFX, kCircular, 10},
        {WallBreakFX, kCircular, 10},        {CoinTextFX, kCircular, 15},
        {GemTextFX, kCircular, 15},          {RocketExplosionFX, kGrowing, 5},
        {KamikazeExplosionFX, kCircular, 6}, {FrozenZombieExplosionFX, kCircular, 6},
        {CoinTemplate, kGrowing, 200},       {GemTemplate, kGrowing, 20},
        {GetCoinFX, kCircular, 10},          {GetGemFX, kCircular, 5},
        {RepairDroneTemplate, kGrowing, 15}, {GoldZombieDeathFX, kCircular, 4},
        {GemZombieDeathFX, kCircular, 4},    {ThunderHammerBoltFX, kGrowing, 10},
        {ThunderHammerHitFX, kGrowing, 2},   {BossFrozenColdBreatheFX, kGrowing, 3},
        {TeslaHitFX, kCircular, 10},         {AcidBall, kGrowing, 4},
        {AcidPuddle, kGrowing, 4},
    };
    for (const Pool& pool : pools) {
        // A template left unset is skipped and simply has no pool, unlike an empty zombie entry.
        if (pool.source) VeskLib::MasterPool::RegisterObject(*pool.source, pool.kind == kCircular, pool.size);
    }
}

}  // namespace game
