/*
 * Arms a character and makes it fire by itself. OnSimulationStart applies the skin and creates the
 * weapon; from then on each Update scans for visible targets before it tries to shoot, so a shot
 * uses this frame's list. Animation events reach the same weapon through the callback component.
 */
#include "debug/simulator/SimulatorCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/skins/PlayerSkinReplicator.h"
#include "game/combat/weapons/WeaponManager.h"

namespace debug {

using namespace engine;
using namespace game;
using namespace game::Shortcuts;

namespace {

constexpr float kSightHeight = 0.1f;
constexpr std::size_t kMostTargets = 4;
constexpr float kVibrationGap = 0.2f;

}  // namespace

Quat SimulatorCharacter::GetRotation() const {
    return Owner().Rotation();
}

ZombieRef SimulatorCharacter::GetNextTarget() const {
    return m_raycastedZombiesInRange.empty() ? nullptr : m_raycastedZombiesInRange.front();
}

void SimulatorCharacter::OnSimulationStart() {
    m_skinReplicator->ApplySkin(m_skinType);
    const WeaponBase& weapon = Get<WeaponManager>()->GetWeaponTemplate(m_weaponType);
    m_animator->SetController(Get<WeaponManager>()->GetAnimatorFor(weapon.AnimationType()));
    m_currentWeapon = &Instantiate(weapon, weapon.Hand() == WeaponHand::RIGHT ? m_rightHand : m_leftHand);
    m_currentWeapon->Setup(this, this);
    m_currentWeapon->ApplyLevelStats(0);
}

void SimulatorCharacter::Update() {
    // Updates can come before the simulation has started.
    if (!m_currentWeapon) return;
    ScanTargets();
    if (m_shootCooldown <= 0) {
        Shoot();
    } else {
        m_shootCooldown -= Time::Delta();
    }
    m_shootVibrationCooldown -= Time::Delta();
}

void SimulatorCharacter::ScanTargets() {
    const float range = m_currentWeapon->ShootRange;
    // The range is passed squared, and the factor multiplies the square: a factor of 4 doubles the
    // distance.
    Get<CrowdController>()->ScanFromPlayer({Position(), range * range * GameParameters().ShootRangeFactor},
                                           m_zombiesInRange);
    std::ranges::stable_sort(m_zombiesInRange, {}, &ZombieInfo::SqrDistanceToPlayer);

    m_raycastedZombiesInRange.clear();
    for (ZombieInfo* zombie : m_zombiesInRange) {
        // Blocked zombies are skipped. As the list is sorted, the scan can stop at the four
        // nearest visible ones.
        if (Physics::Linecast(Position() + kUp * kSightHeight, zombie->Position(), m_bulletObstacleMask)) continue;
        m_raycastedZombiesInRange.emplace_back(zombie);
        if (m_raycastedZombiesInRange.size() == kMostTargets) break;
    }
}

void SimulatorCharacter::Shoot() {
    const float interval = 1 / (m_fireRate * m_currentWeapon->FireRateFactor());
    // A cooldown of -0.25 with an interval of 0.1 gives floor(-2.5) = -3, so 3 shots; a smaller
    // delay gives 1.
    const int shots = m_shootCooldown < -interval ? -FloorToInt(m_shootCooldown / interval) : 1;
    // A refused shot leaves the cooldown alone, so the next frame tries again.
    if (!m_currentWeapon->Shoot(m_raycastedZombiesInRange, shots, m_fireDamage)) return;
    m_shootCooldown += interval;
    if (m_shootVibrationCooldown > 0) return;
    Haptics::Play(HapticKind::Selection);
    m_shootVibrationCooldown = kVibrationGap;
}

void SimulatorCharacterAnimationCallback::Tell(void (WeaponBase::*event)()) const {
    // Events that arrive before the weapon exists are dropped.
    if (WeaponBase* weapon = Owner().GetComponentInParent<SimulatorCharacter>()->CurrentWeapon()) (weapon->*event)();
}

}  // namespace debug
