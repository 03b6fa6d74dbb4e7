/*
 * Chooses whom the player shoots at and which way the player or the tank faces. ScanForTargets
 * collects the zombies in range, blows up the ones that detonate, keeps the nearest visible ones
 * and lets the nearest of those hurt the player by touch. ChooseFacing turns that target, an
 * override or the walking direction into m_targetRot, and Turn eases towards it. The current
 * target carries over from scan to scan, because the sorting favours it.
 */
#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/tank/Tank.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kEyeHeight = 0.1f;
constexpr std::size_t kMostTargets = 4;
constexpr float kSqrDetonationRange = 1;
constexpr float kSqrContactRange = 2.5f;
constexpr float kDetonationDamage = 10'000'000;
constexpr float kSqrSpeedToFace = 0.1f;
/// Squared distances closer than this are a tie: about a centimetre at arm's length.
constexpr float kSqrTie = 0.02f;

bool DetonatesNearPlayer(const ZombieInfo& zombie) {
    return (zombie.ZombieType == EZombieType::KAMIKAZE || zombie.ZombieType == EZombieType::FROZEN) &&
           zombie.SqrDistanceToPlayer < kSqrDetonationRange;
}

}  // namespace

void PlayerController::ScanForTargets() {
    const Vec3 eye = CurrentPosition + kUp * kEyeHeight;
    GatherZombiesInRange(eye);
    for (ZombieInfo* zombie : m_closeKamikaze) zombie->Hurt(kDetonationDamage, zombie);
    PickVisibleTargets(eye);

    const ZombieInfo* nearest = m_currentInfo;
    // Compares squares, so contact reaches about 1.58 units.
    if (nearest && !nearest->CurrentRooms.empty() && nearest->SqrDistanceToPlayer < kSqrContactRange)
        TakeDamage(nearest->AttackDamage);
}

void PlayerController::GatherZombiesInRange(Vec3 eye) {
    const float range = m_isTankEquipped ? m_tankInstance->ShootRange() : m_currentWeapon->ShootRange;
    // The factor scales the squared range: 1.21 lets the weapon reach 1.1 times as far, not 1.21
    // times.
    Get<CrowdController>()->ScanFromPlayer({eye, range * range * GameParameters().ShootRangeFactor}, m_zombiesInRange);

    m_closeKamikaze.clear();
    // A zombie that detonates leaves the target list even when a wall shields it. It is then
    // neither blown up nor aimed at in this scan.
    std::erase_if(m_zombiesInRange, [&](ZombieInfo* zombie) {
        if (!DetonatesNearPlayer(*zombie)) return false;
        // The line runs level at eye height, so the zombie's own height does not matter here.
        if (!IsLineBlocked(eye, Flat(zombie->Position()) + kUp * eye.y)) m_closeKamikaze.push_back(zombie);
        return true;
    });
}

void PlayerController::PickVisibleTargets(Vec3 eye) {
    // The target wins ties. Zombies that press on the player are all equally near, and an aim that went to each in turn
    // would point at none.
    std::ranges::sort(m_zombiesInRange, {}, [target = m_currentInfo.Get()](const ZombieInfo* zombie) {
        // With the target at a squared distance of 1.01 and another at 1.00, the target counts as
        // 0.99 and stays first.
        return zombie->SqrDistanceToPlayer - (zombie == target ? kSqrTie : 0);
    });
    m_raycastedZombiesInRange.clear();
    for (ZombieInfo* zombie : m_zombiesInRange) {
        // A blast of this very frame may have killed it.
        if (zombie->WillDie || IsLineBlocked(eye, zombie->Position())) continue;
        m_raycastedZombiesInRange.emplace_back(zombie);
        if (m_raycastedZombiesInRange.size() == kMostTargets) break;
    }
    // A target that died, left the range or went behind an obstacle is not in the list, so it is
    // replaced here, or cleared if nobody is visible.
    m_currentInfo = GetNextTarget();
}

Ref<ZombieInfo> PlayerController::GetNextTarget() const {
    return m_raycastedZombiesInRange.empty() ? nullptr : m_raycastedZombiesInRange.front();
}

bool PlayerController::IsLineBlocked(Vec3 from, Vec3 to) const {
    return Physics::Linecast(from, to, m_bulletObstacleMask).has_value();
}

void PlayerController::ChooseFacing() {
    // An override wins even while PreventMove is held.
    if (m_overrideRotation) {
        m_targetRot = LookRotation(*m_overrideRotation);
        return;
    }
    if (PreventMove.HasToken()) return;

    if (m_currentInfo && !m_isTankEquipped && !PreventShoot.HasToken()) {
        m_targetRot = LookRotation(Flat(m_currentInfo->Position() - CurrentPosition));
    } else if (m_zombiesInRange.empty() || m_isTankEquipped) {
        // On foot, walking sets the facing only when nobody is in range. With zombies that are all
        // behind walls, the last facing stays.
        const Vec3 velocity = Flat(m_characterController->Velocity());
        // Below a speed of about 0.32 the old facing stays, so a near-zero vector never reaches
        // LookRotation.
        if (SqrLength(velocity) > kSqrSpeedToFace) m_targetRot = LookRotation(velocity);
    }
}

void PlayerController::Turn() {
    if (m_endWorldHelicopter) return;
    const bool isMelee = m_currentWeaponAnimType == WeaponAnimationType::MELEE;
    const float rate = m_isTankEquipped ? m_tankRotationSpeed : isMelee ? m_meleeRotationSpeed : m_rotationSpeed;
    Object& turning = m_isTankEquipped ? m_tankInstance->Owner() : *m_characterVisual;
    // Covers a share of the remaining angle, so the turn slows as it closes in: a rate of 6 at
    // 0.02 s a frame covers 12% of it.
    turning.SetRotation(Slerp(turning.Rotation(), m_targetRot, Time::Delta() * rate));
}

}  // namespace game
