/*
 * Keeps the player's weapon: restores it from the save, switches it, fires it and counts its
 * kills. A switch writes the save at once, but the new weapon appears only after the old one has
 * shrunk, so the save and m_currentWeapon can differ for a moment. SpawnWeapon puts a weapon in
 * hand, and ReadyWeapon finishes it at once or, if a tank is out, when the tank goes.
 * FireAutomatically runs on a cooldown and shoots at the list that targeting has filled.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "framework/core/time/PauseManager.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/combat/player/HeldWeapon.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponHolder.h"
#include "game/world/level/LevelLogic.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kShrinkSeconds = 0.2f;
constexpr float kVibrationInterval = 0.2f;  // seconds
constexpr float kSqrCloseCallRange = 25;
constexpr float kLowHealthShare = 0.25f;
constexpr const char* kAttackSpeed = "AttackSpeedMult";

}  // namespace

void PlayerController::SpawnSavedWeapon() {
    // A trial does not outlast the run.
    GameSaveData& save = SaveData();
    if (!save.AllWeaponData[save.CurrentWeapon].Unlocked) save.CurrentWeapon = save.LastEquippedUnlockedWeapon;
    SpawnWeapon(save.CurrentWeapon);
}

void PlayerController::RequestSwitch(WeaponType type) {
    SwitchToWeapon(type);
    // The old weapon is still in hand while it shrinks, so its type can be read after the switch
    // has begun. If there was no weapon, the new one is already here and both arguments are the
    // same.
    OnSwitchWeapon(m_currentWeapon->GetWeaponType(), type);
}

void PlayerController::RequestSwitch(const WeaponHolder& holder) {
    RequestSwitch(holder.GetWeaponType());
}

void PlayerController::SwitchToWeapon(WeaponType type) {
    GameSaveData& save = SaveData();
    // A locked weapon on trial is not recorded here, so SpawnSavedWeapon can fall back to the last
    // one that was unlocked.
    if (save.AllWeaponData[type].Unlocked) save.LastEquippedUnlockedWeapon = type;
    save.CurrentWeapon = type;
    if (!m_currentWeapon) return SpawnWeapon(type);

    Object& old = m_currentWeapon->Owner();
    KillTweens(&old);  // of two quick switches the later one counts
    // The old weapon stays current until the shrinking ends, and SpawnWeapon then destroys it.
    Tweens::Scale(old, 0, kShrinkSeconds).RealTime().OnComplete([this, type] { SpawnWeapon(type); });
}

void PlayerController::SpawnWeapon(WeaponType type) {
    if (m_currentWeapon) Destroy(&m_currentWeapon->Owner());
    m_currentWeapon = &PutWeaponInHand(type, {*m_animator, *m_weaponLeftTransform, *m_weaponRightTransform});
    m_currentWeaponAnimType = m_currentWeapon->AnimationType();
    if (IsDead) m_animator->Play("Die");  // the new controller began on its feet

    m_currentWeapon->Setup(this, this);
    // Assigned both ways, so a weapon spawned on foot also clears a flag left from before.
    m_weaponSpawnedDuringTank = m_isTankEquipped;
    if (!m_isTankEquipped) ReadyWeapon();
}

void PlayerController::ReadyWeapon() {
    m_currentWeapon->ApplyLevelStats();
    m_currentWeapon->TryMakeGolden();
}

void PlayerController::FireAutomatically() {
    const bool isDue = m_shootCooldown <= 0 && !PreventMove.HasToken() && !Get<VeskLib::PauseManager>()->IsPaused();
    if (isDue) {
        // Seconds between shots: a fire rate of 5 with a factor of 2 gives 0.1.
        const float period = 1 / (m_fireRate * m_currentWeapon->FireRateFactor());
        const int shots = -m_shootCooldown > period ? -FloorToInt(m_shootCooldown / period) : 1;
        // If the weapon declines to shoot, the cooldown stays due and the next frame tries again.
        if (m_currentWeapon->Shoot(m_raycastedZombiesInRange, shots, m_fireDamage)) {
            // Added rather than set, so the overshoot counts: from -0.01 with a period of 0.1 it
            // becomes 0.09.
            m_shootCooldown += period;
            if (m_shootVibrationCooldown <= 0) {
                Haptics::Play(HapticKind::Selection);
                m_shootVibrationCooldown = kVibrationInterval;
            }
        }
    } else {
        m_shootCooldown -= Time::Delta();
    }
    m_shootVibrationCooldown -= Time::Delta();
}

void PlayerController::OnWeaponAnimHit() {
    if (m_currentWeapon) m_currentWeapon->OnWeaponAnimHit();
}

void PlayerController::OnWeaponAnimCheckNeedHit() {
    if (m_currentWeapon) m_currentWeapon->OnWeaponAnimCheckNeedHit();
}

void PlayerController::OnWeaponAnimPlayFX() {
    if (m_currentWeapon) m_currentWeapon->OnWeaponAnimPlayFX();
}

void PlayerController::RebindAnimator() {
    // Read before the rebind and written back after it, so the attack speed survives whatever
    // Rebind resets.
    const float attackSpeed = m_animator->GetFloat(kAttackSpeed);
    m_animator->Rebind();
    m_animator->SetFloat(kAttackSpeed, attackSpeed);
}

Quat PlayerController::GetRotation() const {
    return m_characterVisual->Rotation();
}

void PlayerController::OnKillZombie(ZombieInfo& zombie) {
    // Credits the weapon named in the save, which during a switch is already the new one.
    ++SaveData().AllWeaponData[SaveData().CurrentWeapon].KillCount;
    if (IsCloseCall(zombie)) Get<VeskLib::SlowmoManager>()->SlowMoPulse(m_lastKillSlowmo);
}

/// The level's last zombie, killed within reach by a player who is nearly dead.
bool PlayerController::IsCloseCall(const ZombieInfo& killed) const {
    const auto level = Get<LevelLogic>();
    if (level->IsCurrentLevelBonus() || level->KilledZombies() != level->TotalZombies()) return false;
    if (level->HasZombiesLeftToSpawn() || IsDead) return false;
    if (SqrDistance(killed.Position(), CurrentPosition) >= kSqrCloseCallRange) return false;
    // A quarter of the maximum, but at least 1 point: 100 gives 25, while 3 would give 0.75 and is
    // raised to 1.
    return Health <= std::max(MaxHealth * kLowHealthShare, 1.0f);
}

}  // namespace game
