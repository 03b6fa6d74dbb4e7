/*
 * Spreads a sphere from this object and strikes each zombie in it once per wave. StartExplosion
 * sets the timer and empties the list of those already hit; FixedUpdate then widens the sphere
 * step by step and passes newcomers to Strike, until the timer runs out and it goes idle.
 */
#include "game/combat/player/KillZone.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/FoundColliders.h"
#include "game/combat/ragdolls/Ragdoll.h"
#include "game/world/level/LevelLogic.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr std::size_t kMostColliders = 200;
constexpr float kWaveSeconds = 1;
constexpr float kArenaRadius = 200;
constexpr float kWaveHeight = 0.01f;
constexpr float kBossHealthShare = 0.5f;
constexpr float kThrowReach = 3;

}  // namespace

void KillZone::StartExplosion() {
    m_explosionTimer = kWaveSeconds;
    m_explosionRadius = 0;
    m_hitDuringExplosion.clear();
}

float KillZone::GetTargetExplosionRadius() const {
    return Get<LevelLogic>()->IsCurrentLevelBonus() ? kArenaRadius : GameParameters().ReviveExplosionRange.Value();
}

void KillZone::FixedUpdate() {
    if (m_explosionTimer <= 0) return;
    m_explosionTimer -= Time::Delta();
    // With a target of 10 and 0.75 seconds left, the radius is 2.5. The last step can take the
    // timer below zero, and the clamp then holds the radius at the full 10.
    m_explosionRadius = GetTargetExplosionRadius() * Clamp01(1 - m_explosionTimer / kWaveSeconds);

    const Vec3 centre = Flat(Position()) + kUp * kWaveHeight;
    const FoundColliders<kMostColliders> reached(Convex::Sphere(centre, m_explosionRadius), m_zombieLayerMask);
    for (const Ref<Collider>& collider : reached) {
        const Ref<ZombieInfo> zombie = Get<CrowdController>()->Find(*collider);
        // Each wider sphere covers the earlier ones again; without the list a boss would lose half
        // its full health at every step.
        if (!zombie || std::ranges::count(m_hitDuringExplosion, zombie) > 0) continue;
        m_hitDuringExplosion.push_back(zombie);
        Strike(*zombie);
    }
}

void KillZone::Strike(ZombieInfo& zombie) {
    const bool resists = zombie.IsBossZombieType() && !Get<LevelLogic>()->IsCurrentLevelBonus();
    // For a MaxHealth of 100 a resisting boss takes 50 and others take 101, one more than full
    // health.
    const float damage = resists ? zombie.MaxHealth * kBossHealthShare : zombie.MaxHealth + 1;
    if (zombie.Hurt(damage, this)) Ragdoll::Fling(zombie, Position(), kThrowReach);
}

}  // namespace game
