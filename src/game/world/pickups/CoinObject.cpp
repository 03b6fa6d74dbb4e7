/*
 * Tosses coins and gems from a given place, such as a killed zombie, and pays for each one
 * collected. A flow is a coroutine that takes pickups from the pool one at a time, sets their
 * worth and throws them; `Item` then drives waiting, attraction and collection, asking here for
 * the distances. Collecting credits the inventory or, while a bonus arena is loaded, the arena,
 * and hands the object back to its pool. Since objects are reused, worth, physics and timers are
 * set anew with each use.
 */
#include "game/world/pickups/CoinObject.h"

#include <limits>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "framework/core/pools/MasterPool.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/combat/effects/PooledEffect.h"
#include "game/combat/effects/TextFX.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/hub/GameLogic.h"
#include "game/world/hub/MasterPoolReference.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {
using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;
using VeskLib::GCurrency;
using VeskLib::MasterPool;

namespace {

constexpr float kSidewaysToss = 2;
constexpr float kUpwardToss = 5;
constexpr float kMaxSpin = 20;  // radians a second
// Compared with a squared distance, so the reach is about 0.55.
constexpr float kSqrGrabDistance = 0.3f;

float ForVip(float multiplier) {
    return Relay::MyGameDataManager::inst().VipUnlocked() ? multiplier : 1;
}

// Either the setting or the global magnet allows it, but only in the lobby, after a victory or in
// a bonus level.
bool AllCoinsFly() {
    if (!GameParameters().CollectAllCoinsOnWaveEnd && !Get<GameLogic>()->GlobalCoinMagnetEnabled()) return false;
    const EGameState state = GameStateManager()->State();
    return state == EGameState::LOBBY || state == EGameState::VICTORY || Get<LevelLogic>()->IsCurrentLevelBonus();
}

}  // namespace

void CoinObject::StartZombieCoinFlow(const ZombieInfo& zombie) {
    const auto drop = [&](Ref<GCurrency> currency, float amount) {
        const int count = RoundToInt(amount);
        if (count <= 0) return;
        Get<GameLogic>()->Run(SpawnCoinFlow({currency, count, zombie.Position() + kUp, zombie.CurrentRooms.empty()}));
    };
    drop(MainCurrency(), zombie.Coins);
    drop(HardCurrency(), zombie.Gems * ForVip(GameParameters().VipGemMultiplier));
}

// The flow is taken by value because the coroutine outlives the call that starts it.
Routine CoinObject::SpawnCoinFlow(Flow flow) {
    for (int i = 0; i < flow.count; ++i) {
        CoinObject& coin = SpawnCoin(flow.currency, flow.position, flow.ejectionX, flow.ejectionY);
        coin.m_isOutdoorCoin = flow.isOutdoor;
        coin.m_timeBeforeGrab *= flow.grabTimeFactor;
        const Vec3 spin{Random().Value(), Random().Value(), Random().Value()};
        coin.Body().AddTorque(spin * kMaxSpin, ForceMode::VelocityChange);
        // Also waits after the last pickup, so `onComplete` follows it by one interval; a time
        // scale of 2 turns 0.02 seconds into 0.01.
        co_yield Seconds(flow.interval / flow.timeScale);
    }
    if (flow.onComplete) flow.onComplete();
}

CoinObject& CoinObject::SpawnCoin(Ref<GCurrency> currency, Vec3 position, float ejectionX, float ejectionY) {
    CoinObject& coin = MasterPool::SpawnObject(*Get<MasterPoolReference>()->GetCoinTemplate(currency), position);
    coin.RefreshCoinValue();  // the skin or the VIP status may have changed since its last use
    // Before the toss: a reused coin may still be kinematic from its last flight, and forces don't
    // move a kinematic body.
    coin.SetPhysical(true);
    const auto sideways = [&] { return Random().Range(-kSidewaysToss, kSidewaysToss) * ejectionX; };
    coin.Body().AddForce(Vec3{sideways(), kUpwardToss * ejectionY, sideways()}, ForceMode::Impulse);
    return coin;
}

void CoinObject::RefreshCoinValue() {
    m_coinValue = 1;
    if (IsGem()) return;
    // Rounded before the skin counts: a world factor of 1.5 and a VIP factor of 1.5 make 2.25, so
    // 2, and a skin factor of 1.5 then gives 3.
    const int coins = RoundToInt(Get<WorldManager>()->GetCoinMultiplier() * ForVip(GameParameters().VipCoinMultiplier));
    m_coinValue = static_cast<float>(coins) * PlayerSkin::GetCoinMultiplier();
}

bool CoinObject::IsGem() const {
    return m_currency == HardCurrency();
}

void CoinObject::Start() {
    Get<WorldManager>()->OnLoadNewWorld.Add({this, [this](auto) {
                                                 // Spares coins that already lie inactive in the pool
                                                 // from being returned a second time.
                                                 if (Owner().IsActive()) DestroyItem();
                                             }});
}

void CoinObject::OnEnable() {
    // First, because it sets both times to "never" and would wipe out the ones below.
    Item::OnEnable();
    m_timeBeforeGrab = Time::Now() + GameParameters().TimeBeforeCoinCanBePickedUp;
    m_timeBeforeDeath = Time::Now() + GameParameters().TimeBeforeCoinDisappears;
}

void CoinObject::Update() {
    Item::Update();
    // A coin that has come to rest leaves physics until its next use; the magnet still moves it by
    // position.
    if (!Body().IsKinematic() && Body().IsSleeping()) SetPhysical(false);
}

float CoinObject::GrabDistance() const {
    return kSqrGrabDistance;
}

float CoinObject::MagnetDistance() const {
    if (AllCoinsFly()) return std::numeric_limits<float>::max();
    const float reach =
        m_isOutdoorCoin ? GameParameters().OutdoorCoinMagnetDistance : GameParameters().CoinMagnetDistance;
    return reach * reach;
}

void CoinObject::Credit() const {
    const auto arena = Get<BonusLevelManager>();
    if (!arena || !arena->IsArenaLoaded()) return Inventory().AddMoney(m_currency, m_coinValue);
    IsGem() ? arena->AddGems(RoundToInt(m_coinValue)) : arena->AddCoins(RoundToInt(m_coinValue));
}

void CoinObject::CollectItemEffect() {
    Credit();
    Audio::Play(m_getCoinSound);
    const auto pools = Get<MasterPoolReference>();
    PlayPooledEffect(*pools->GetCoinFXTemplate(m_currency), Position());
    const Vec3 above = Position() + kUp;
    MasterPool::SpawnObject(*pools->GetCoinTextFXTemplate(m_currency), above)
        .Setup(above, fmt::format("+{}", RoundToInt(m_coinValue)));
    // Last, since from here on the coin may be handed out again.
    DestroyItem();
}

void CoinObject::DestroyItem() {
    // Must be the template that `SpawnCoin` took it from, so `m_currency` has to match the
    // currency the template is listed under.
    MasterPool::ReturnObject(*Get<MasterPoolReference>()->GetCoinTemplate(m_currency), *this);
}

}  // namespace game
