/*
 * Strikes a zombie with an arc of lightning, keeps the arc stretched between its two ends, and
 * branches to others nearby. Strike does the damage and prepares the weakened info for the next
 * generation, which SpawnArcs hands to new arcs from the same pool. Update follows the ends until
 * the arc's time is up.
 */
#include "game/combat/projectiles/ElectricArcBullet.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/effects/PooledEffect.h"
#include "game/combat/projectiles/Strikes.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBranchDelay = 0.1f;  // seconds
constexpr std::size_t kMaxCandidates = 10;

// Lifts low points to 1.5 and leaves higher ones alone.
Vec3 Raised(Vec3 point) {
    constexpr float kPreferredHeight = 1.5f;
    return {point.x, std::max(point.y, kPreferredHeight), point.z};
}

}  // namespace

void ElectricArcBullet::Awake() {
    m_baseFxScale = m_fxTransform->LocalScale();
}

void ElectricArcBullet::Strike(const ZombieRef& target, const BulletInfo& info, const ZombieRef& fromTarget) {
    m_bulletInfo = info;
    m_currentTarget = target;
    m_fromTarget = fromTarget;
    // Kept as a flag, so that a branch whose source has gone is still known as a branch.
    m_isBranch = fromTarget != nullptr;
    m_lifeCooldown = m_lifeDuration;
    m_prevTargetPosition = Raised(target->Position());
    m_prevSpawnPosition = Raised(m_isBranch ? fromTarget->Position() : info.SpawnTransform->Position());
    Audio::PlayAt(m_hitSound, Position());
    PlayPooledEffect(*VeskLib::Get<MasterPoolReference>()->TeslaHitFX, m_prevTargetPosition);
    Stretch();
    // A target that is already dying still gets the arc drawn to it, but takes no damage and
    // starts no branches.
    if (target->WillDie) return;

    target->Hurt(info.Damage, KillerOf(*target, info));
    --m_bulletInfo.Hits;
    m_bulletInfo.Damage *= m_damageReductionFactor;
    // Tests the count that came in: with 2 hits, this arc and the next one branch and the third
    // does not. At a factor of 0.5, 100 damage becomes 50 and then 25.
    if (info.Hits > 0) Run(SpawnArcs());
}

Routine ElectricArcBullet::SpawnArcs() {
    co_yield Seconds(kBranchDelay);
    const FoundColliders<kMaxCandidates> nearby(Convex::Sphere(Position(), m_nextTargetRadius), m_zombieLayerMask);
    int branches = 0;
    for (const Collider* collider : nearby) {
        if (branches >= m_maxArcShot) break;
        ZombieInfo* zombie = ZombieOf(collider);
        // The zombie that this arc came from is not left out, so a branch may jump back to it.
        if (!zombie || zombie == m_currentTarget.Get() || zombie->WillDie) continue;
        m_bulletInfo.SpawnTransform = m_currentTarget->ZombieObject;
        auto& branch = static_cast<ElectricArcBullet&>(Template().Spawn(Position(), kNoRotation));
        branch.Strike(zombie, m_bulletInfo, m_currentTarget);
        ++branches;
    }
}

void ElectricArcBullet::Update() {
    const bool targetLives = ZombieInfo::IsAlive(m_currentTarget);
    const bool sourceDied = m_isBranch && !ZombieInfo::IsAlive(m_fromTarget);
    // A branch ends early once both its ends are dead. A first arc lasts its full time.
    if (m_lifeCooldown < 0 || (!targetLives && sourceDied)) return ReturnBullet();
    m_lifeCooldown -= Time::Delta();

    const Object* source = m_bulletInfo.SpawnTransform;
    // An end that is lost keeps its last position, so the arc does not jump.
    if (targetLives) m_prevTargetPosition = Raised(m_currentTarget->Position());
    if (source && source->IsActive() && !sourceDied) m_prevSpawnPosition = Raised(source->Position());
    Stretch();
}

void ElectricArcBullet::Stretch() {
    const Vec3 span = m_prevTargetPosition - m_prevSpawnPosition;
    // The pose sits halfway along the arc, and SpawnArcs searches around that point.
    Owner().SetPose(m_prevSpawnPosition + span / 2.0f, LookRotation(span));
    m_fxTransform->SetLocalScale(m_baseFxScale * Vec3(1, 1, Length(span)));
}

}  // namespace game
