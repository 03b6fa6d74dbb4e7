/*
 * Takes hits, runs the shield, and handles death, respawning and the health bar. A hit that passes
 * the immunity checks is either absorbed by the shield or taken from Health, and leads to Die when
 * nothing is left. Die blocks movement with a token that Respawn takes back, and IsDead keeps the
 * two paired. Respawn runs at the spawn point when the lobby follows a game over, and on the spot
 * when Revive calls it.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "game/Shortcuts.h"
#include "game/combat/health/HealthBar.h"
#include "game/combat/player/KillZone.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/hub/MasterPoolReference.h"
#include "game/world/level/LevelLogic.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {

constexpr float kBlinkInterval = 0.2f;  // seconds
constexpr float kShieldSeconds = 0.5f;
constexpr float kHealthBarHeight = 2.2f;
constexpr float kReviveTrauma = 0.5f;
constexpr VeskLib::SlowMoParameters kDeathSlowmo{.TimeScale = 0.1f, .Attack = 0.3f, .Sustain = 0.2f, .Decay = 0.3f};
const PropertyId kLastDamageTime = "_LastDamageTime";
const PropertyId kDespawnFactor = "_DespawnFactor";

}  // namespace

void PlayerController::TakeDamage(float amount) {
    if (m_isTankEquipped || Time::PreciseNow() < m_immortalityEndTime || IsImmortal.HasToken() || IsDead) return;
    // Starts before the shield is looked at, so a hit that the shield takes also buys the pause,
    // and the next one can't reach Health straight away.
    TriggerImmortalityFrame();
    if (IsShielded) {
        Run(Blink());
        return DestroyShield();
    }

    Audio::Play(m_playerHitSound);
    Health -= amount;
    OnDamageTaken(Health);
    // Health may be below zero by now: 2 less a hit of 5 is -3, which listeners have just been
    // given. GetHealthPercent clamps it to 0.
    if (Health <= 0) {
        if (m_healthBar) m_healthBar->OnKilled();
        Die();
    } else {
        if (m_healthBar) m_healthBar->OnDamageTaken();
        Run(Blink());
    }
}

void PlayerController::TriggerImmortalityFrame() {
    m_immortalityEndTime = Time::PreciseNow() + GameParameters().InvicibilityCooldown;
}

Routine PlayerController::Blink() {
    // Stamps the time afresh every 0.2 seconds: a cooldown of 0.5 gives three stamps, with 0.5,
    // 0.3 and 0.1 left.
    for (float left = GameParameters().InvicibilityCooldown; left > 0; left -= kBlinkInterval) {
        m_renderer->Properties().SetFloat(kLastDamageTime, Time::Now());
        co_yield Seconds(kBlinkInterval);
    }
}

void PlayerController::ApplyShield() {
    m_shieldTween.Kill();  // the last shield may still be fading, and would take this one with it
    m_shield->SetActive(true);
    // An earlier fade has left this raised, up to 1, which would carry over to the new shield.
    m_shieldRenderer->Properties().SetFloat(kDespawnFactor, 0);
    m_shieldTween = Tweens::Scale(*m_shield, m_shieldBaseScale, kShieldSeconds).From(kZero).Ease(EasingType::BACK_OUT);
    IsShielded = true;
    Audio::Play(m_shieldOnSound);
    OnShieldChanged(true);
}

void PlayerController::DestroyShield() {
    if (!IsShielded) return;
    // Protection ends here, while the visible shield takes another half second to fade.
    IsShielded = false;
    const auto fade = [this](float factor) { m_shieldRenderer->Properties().SetFloat(kDespawnFactor, factor); };
    m_shieldTween = Tweens::Value(this, 0.0f, 1, kShieldSeconds, fade).Ease(EasingType::CUBIC_OUT).OnComplete([this] {
        m_shield->SetActive(false);
    });
    Audio::Play(m_shieldOffSound);
    OnShieldChanged(false);
}

void PlayerController::Die() {
    if (IsDead) return;
    // In a bonus level the manager takes over: IsDead stays unset and no game over follows from
    // here.
    if (Get<LevelLogic>()->IsCurrentLevelBonus()) return Get<BonusLevelManager>()->OnPlayerDeath();

    IsDead = true;
    OnDeath();
    StopAllRoutines();
    PreventMove.AddToken(GameStateManager());
    // Also calls a pending arrival callback, so whoever waits for the walk to end is not left
    // waiting.
    m_playerMovement->EndMoveTo();
    m_animator->SetTrigger("Die");
    Get<VeskLib::SlowmoManager>()->SlowMoPulse(kDeathSlowmo);
    // Comes last, so that listeners to the new state find the player already marked dead and held
    // in place.
    GameStateManager()->SetState(EGameState::GAMEOVER);
}

void PlayerController::Respawn(bool teleport) {
    ResetHealth();
    CurrentRooms.clear();
    if (m_healthBar) m_healthBar->ResetScale();
    // Has to come before IsDead is reset, which tells whether Die added the token.
    if (IsDead) PreventMove.RemoveToken(GameStateManager());
    IsDead = false;
    RebindAnimator();
    // Also on the spot, so that the rooms and circles there notice the player afresh.
    Teleport(teleport ? m_spawnPosition : Position());
}

void PlayerController::Revive() {
    m_reviveExplosionFX->Play();
    m_reviveKillZone->StartExplosion();
    Audio::PlayAt(m_reviveExplosionSound, CurrentPosition);
    m_reviveExplosionCameraShakeProfile->AddTrauma(kReviveTrauma);
    // The same length of immunity as after a hit, counted from the revival.
    TriggerImmortalityFrame();
    Respawn(false);
}

void PlayerController::OnLobbyEnter(EGameState, EGameState oldState) {
    if (oldState == EGameState::GAMEOVER) Respawn(true);
}

void PlayerController::OnVictory(EGameState, EGameState) {
    ResetHealth();
}

Vec3 PlayerController::GetHealthBarPosition() const {
    return Position() + kUp * kHealthBarHeight;
}

void PlayerController::AttachHealthBar() {
    // Does nothing when a bar is there already or the parameter is off, so callers need not check.
    if (m_healthBar || !GameParameters().DisplayPlayerHealthBar) return;
    m_healthBar = &game::HealthBar::AttachTo(*this, *Get<MasterPoolReference>()->PlayerHealthBar);
}

void PlayerController::ReturnHealthBar() {
    if (m_healthBar) m_healthBar->ReturnToPool(*Get<MasterPoolReference>()->PlayerHealthBar);
    m_healthBar = nullptr;
}

}  // namespace game
