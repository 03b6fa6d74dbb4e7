/*
 * Runs the tank that the player rides for a limited time. Once a level is running, Update counts
 * the ride down and, at its end, asks the player controller to disable the tank. Until then it
 * fires rockets at the target that the controller has picked and turns the turret towards it. The
 * remaining time is presented as health, so an ordinary health bar can show it.
 */
#include "game/combat/tank/Tank.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/time/PauseManager.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/health/HealthBar.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/projectiles/BulletProvider.h"
#include "game/combat/projectiles/RocketBullet.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kRocketHeight = 1.5f;
constexpr float kBarAbovePlayers = 1;

bool IsLevelRunning() {
    return GameStateManager()->State() == VeskLib::EGameState::INGAME;
}

}  // namespace

void Tank::Awake() {
    m_equippedTimer = GameParameters().TankEquippedDuration;
    m_playerController = Get<PlayerController>();
    if (GameParameters().DisplayPlayerHealthBar)
        m_durationBar = &HealthBar::AttachTo(*this, *Get<MasterPoolReference>()->TankHealthBar);

    // Picked once, outside the loop, so that all parts get the same colour.
    const Color paint = m_tankPossibleColorsPool.PickRandom();
    for (const Ref<Renderer>& renderer : m_renderersAffectedByColorChange) renderer->OwnMaterial().SetMainColor(paint);
}

void Tank::Init() {
    m_fallImpactFX->Play();
    Audio::Play(m_tankFallSound);
    Audio::Play(m_tankEngineSound);
    Get<VeskLib::PauseManager>()->OnPauseChanged.Add(this, &Tank::OnPauseChanged);
    // Entered during a level, the tank starts its countdown at once; otherwise Update waits for
    // the level.
    m_hasEnteredIngame = IsLevelRunning();
}

void Tank::OnPauseChanged(bool paused) {
    // Stopped first in both cases, so that resuming can't lay a second engine sound over the
    // first.
    Audio::StopAll(m_tankEngineSound);
    if (!paused && m_playerController->IsTankEquipped()) Audio::Play(m_tankEngineSound);
}

void Tank::Update() {
    // The flag stays set once the level has begun, so the countdown goes on even if the state
    // changes later.
    if (m_hasEnteredIngame) {
        m_equippedTimer -= Time::Delta();
    } else {
        m_hasEnteredIngame = IsLevelRunning();
    }
    if (m_equippedTimer < 0) return m_playerController->DisableTank();

    const ZombieInfo* target = m_playerController->CurrentInfo();
    // Without a target the timer runs on below zero, so the next target is fired at immediately.
    if (m_shootTimer < 0 && target) {
        Shoot(*target);
    } else {
        m_shootTimer -= Time::Delta();
    }
    TurnTurret(target);
}

void Tank::Shoot(const ZombieInfo& target) {
    // A rate of 2 leaves half a second between shots, plus what is left of the frame.
    m_shootTimer = 1 / m_fireRate;
    const Vec3 muzzle = Flat(m_bulletSpawn->Position()) + kUp * kRocketHeight;
    const Vec3 direction = Normalized(Flat(target.Position() - muzzle));
    BulletInfo info;
    info.Owner = this;
    // Tied to the base health of zombies: with 100 health and a multiplier of 3, a rocket deals
    // 300.
    info.Damage = Get<CrowdController>()->BaseZombieHealth * m_baseZombieHealthDamageMultiplier;
    m_bulletProvider->ProvideBullet<RocketBullet>(muzzle, LookRotation(direction))
        .Launch(direction, info, m_rocketExplosionRadius);
    m_muzzleFX->Play();
    Audio::Play(m_shootSound);
}

// Turns by a share of the remaining angle: at 0.02 seconds a frame and a speed of 5 that is a
// tenth, so the turret slows as it closes in. With no target it swings back to the tank's front.
void Tank::TurnTurret(const ZombieInfo* target) {
    const Vec3 aim = target ? target->Position() - m_playerController->Position() : Owner().Forward();
    m_rotationTurret->SetRotation(
        Slerp(m_rotationTurret->Rotation(), LookRotation(Flat(aim)), Time::Delta() * m_turretRotationSpeed));
}

float Tank::GetHealthPercent() const {
    // With 15 of 20 seconds left this gives 0.75.
    return m_equippedTimer / GameParameters().TankEquippedDuration;
}

Vec3 Tank::GetHealthBarPosition() const {
    return m_playerController->GetHealthBarPosition() + kUp * kBarAbovePlayers;
}

void Tank::OnDestroy() {
    const auto pools = Get<MasterPoolReference>();
    // The bar is null when the parameter switches it off, and the pools may be gone before the
    // tank when a scene closes.
    if (m_durationBar && pools) m_durationBar->ReturnToPool(*pools->TankHealthBar);
    Audio::StopAll(m_tankEngineSound);
}

}  // namespace game
