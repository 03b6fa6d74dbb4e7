/*
 * Drops a tank onto the player and later swaps it back for the character. EquipTank holds movement
 * and starts the fall, and OnTankLanded ends the hold, hides the character and starts the tank.
 * DisableTank shows the character again and destroys the tank once the character has grown back.
 * Both directions share m_tankTween, so each finishes the running tween before it starts its own.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/tank/Tank.h"

namespace game {

using namespace engine;

namespace {

constexpr float kDropHeight = 50;
constexpr float kDropSeconds = 0.3f;
constexpr float kLandingTrauma = 1;
constexpr float kVanishSeconds = 0.1f;
constexpr float kReappearSeconds = 0.1f;

}  // namespace

void PlayerController::EquipTank() {
    if (m_isTankEquipped) return;
    m_tankTween.Complete();  // the last tank may still be going
    ReturnHealthBar();
    Shortcuts::SaveData().LastTankUseTime = DateTime::Now();
    PreventMove.AddToken(m_tankTemplate);
    m_isTankEquipped = true;

    // Finishing the old tween above has already destroyed the previous instance, so this pointer
    // may be overwritten.
    m_tankInstance = &Instantiate(*m_tankTemplate, &Owner());
    Object& tank = m_tankInstance->Owner();
    TankAnimator = tank.GetComponentInChildren<engine::Animator>();
    m_tankInstance->SetEnabled(false);
    // The resting height is read before the tween moves the tank, so it lands at its template's
    // own height.
    m_tankTween = Tweens::MoveLocalAxis(tank, 1, tank.LocalPosition().y, kDropSeconds)
                      .From(kDropHeight)
                      .Ease(EasingType::SIN_OUT)
                      .OnComplete([this] { OnTankLanded(); });
}

void PlayerController::OnTankLanded() {
    m_tankFallCameraShakeProfile->AddTrauma(kLandingTrauma);
    PreventMove.RemoveToken(m_tankTemplate);
    m_tankInstance->SetEnabled(true);
    m_characterVisual->SetActive(false);
    m_tankInstance->Init();
    OnTankEquipped();
}

void PlayerController::DisableTank() {
    if (!m_isTankEquipped) return;
    m_tankTween.Complete();  // one that still falls must land first, or it would hide the player afterwards
    AttachHealthBar();
    m_isTankEquipped = false;
    m_characterVisual->SetActive(true);
    TriggerImmortalityFrame();
    Run(Blink());
    // The flag is read and cleared in one step. SpawnWeapon leaves a weapon unready while the tank
    // is out, and this makes up for it.
    if (std::exchange(m_weaponSpawnedDuringTank, false)) ReadyWeapon();

    m_tankInstance->Owner().SetActive(false);
    m_tankTween = Tweens::Scale(*m_characterVisual, 1, kReappearSeconds)
                      .From(kZero)
                      .Ease(EasingType::CUBIC_OUT)
                      .Delay(kVanishSeconds)
                      .OnComplete([this] {
                          Destroy(&m_tankInstance->Owner());
                          OnTankDisabled();
                      });
}

}  // namespace game
