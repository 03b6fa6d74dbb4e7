/*
 * Runs the shield cycle on top of the base's cooldown. SetupShield starts a flight, DoBehaviour
 * moves it on through Fly, and Fly ends it by giving the player the shield. Meanwhile DoAction
 * answers false; it answers true only once flight and shield are both over, which starts the
 * cooldown. The player's OnShieldChanged event drives the wave effect and the knockback.
 * m_isShielding marks the flight alone, m_waitForCooldownReset the whole stretch from take-off to
 * the shield's end.
 */
#include "game/combat/drone/ShieldDroneModule.h"

#include <array>

#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/drone/Drone.h"
#include "game/combat/drone/Flight.h"
#include "game/combat/player/PlayerController.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {
constexpr float kFlightSpeed = 50;
constexpr float kEmitterAimHeight = 2;  // above the player's feet
constexpr std::size_t kMostKnockedBack = 50;
}  // namespace

void ShieldDroneModule::Init(Drone& drone) {
    DroneModuleBase::Init(drone);
    drone.OverrideHeight();
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, &ShieldDroneModule::OnLobbyEnter});
    Get<PlayerController>()->OnShieldChanged.Add(this, &ShieldDroneModule::OnShieldChanged);
    if (GameStateManager()->State() == EGameState::INGAME) {
        // Must come first: ResetCooldown copies m_shieldCooldown, which is 0 until the stats are
        // worked out.
        RefreshStats();
        ResetCooldown();  // or changing modules would be a way round it
    }
}

void ShieldDroneModule::OnDespawn() {
    if (m_waveFX) m_waveFX->Stop();
    if (GameStateManager()) {
        GameStateManager()->UnregisterOnEnterState(EGameState::LOBBY, {this, &ShieldDroneModule::OnLobbyEnter});
    }
    if (const Ref<PlayerController> player = Get<PlayerController>()) {
        // Unsubscribed before DestroyShield, so that an event from it cannot throw the zombies
        // back.
        player->OnShieldChanged.RemoveAll(this);
        if (player->IsActiveAndEnabled()) player->DestroyShield();
    }
    if (!m_drone) return;
    m_drone->StopOverridingPosition();
    m_drone->StopOverridingHeight();
    // A despawn can cut a flight short, before Fly gives the speed back.
    m_drone->StopOverridingSpeed();
}

void ShieldDroneModule::RefreshStats() {
    m_shieldCooldown = GameParameters().DroneShieldCooldownUpgradeFormula.Evaluate({{"drone_level", Level()}});
}

void ShieldDroneModule::OnLobbyEnter(EGameState, EGameState) {
    // Takes off whatever cooldown is left, since DoBehaviour flies the drone without asking for
    // it.
    if (!Get<PlayerController>()->IsShielded && !m_isShielding) SetupShield();
}

void ShieldDroneModule::SetupShield() {
    // Keeps DoAction from calling this again in the next frames and starting the flight over.
    m_waitForCooldownReset = true;
    m_isShielding = true;
    m_shieldAnimAngle = 0;
    m_animCompletionTimer = 0;
    m_drone->OverrideSpeed(kFlightSpeed);
}

bool ShieldDroneModule::DoAction() {
    const PlayerController& player = *Get<PlayerController>();
    if (player.IsDead) return false;
    if (!m_waitForCooldownReset) {
        SetupShield();
        return false;
    }
    m_waitForCooldownReset = player.IsShielded || m_isShielding;
    return !m_waitForCooldownReset;
}

void ShieldDroneModule::DoBehaviour() {
    if (m_isShielding) {
        Fly();
    } else {
        m_drone->SetIdleTarget();
    }
    AimEmitter();
}

void ShieldDroneModule::Fly() {
    PlayerController& player = *Get<PlayerController>();
    m_animCompletionTimer += Time::Delta();
    const Vec3 orbit = AngleAxis(m_shieldAnimAngle, kUp) * m_drone->IdleTarget();
    // The goal spirals in from the idle place to the offset by the player: at 360 degrees a second
    // and a duration of 1, it is halfway in after half a second and has gone about half round.
    m_drone->SetTarget(player.Position() +
                       Lerp(orbit, m_targetPlayerPositionOffset, m_animCompletionTimer / m_animDuration));
    m_shieldAnimAngle += Time::Delta() * m_shieldAnimSpinSpeed;
    if (m_animCompletionTimer < m_animDuration) return;

    m_drone->StopOverridingSpeed();
    player.ApplyShield();
    m_isShielding = false;
}

void ShieldDroneModule::AimEmitter() const {
    const PlayerController& player = *Get<PlayerController>();
    // The emitter looks along its -z.
    const Vec3 away = player.IsShielded || m_isShielding
                          ? m_shieldTransform->Position() - (player.Position() + kUp * kEmitterAimHeight)
                          : -m_drone->Owner().Forward();
    // Without flight or shield the emitter settles along the drone's own forward.
    Flight::Turn(*m_shieldTransform, away, m_rotationSpeed);
}

void ShieldDroneModule::OnShieldChanged(bool shielded) {
    if (shielded) return m_waveFX->Play();
    m_waveFX->Stop(ParticleStop::StopEmittingAndClear);
    KnockZombiesBack();
}

void ShieldDroneModule::KnockZombiesBack() const {
    const Vec3 player = Get<PlayerController>()->Position();
    std::array<Ref<Collider>, kMostKnockedBack> found;
    const int count = Physics::OverlapSphere(player, m_knockbackRadius, m_knockbackMask, found);
    // The array has room for 50, so colliders beyond that are not pushed; first(count) leaves out
    // its empty tail.
    for (const Ref<Collider>& collider : std::span(found).first(count)) {
        ZombieInfo* zombie = Get<CrowdController>()->Find(*collider);
        if (ZombieInfo::IsAlive(zombie)) zombie->AddKnockbackForce(Flat(zombie->Position() - player), m_knockbackForce);
    }
}

}  // namespace game
