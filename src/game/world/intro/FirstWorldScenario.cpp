/*
 * Plays the scripted opening as separate routines for the camera, the fog, the player and the
 * barricade. Zoom and DirectPlayer run on without calling each other, but both wait for the same
 * signal, the saved weapon becoming dynamite. DirectPlayer then makes the throw itself and starts
 * ExplodeBridge, which waits for the projectile to end before it breaks the bridge and throws the
 * zombies. The player's shooting and facing are borrowed for these scenes and have to be given
 * back at the end of each.
 */
#include "game/world/intro/FirstWorldScenario.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/core/time/Easing.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/effects/DeathFX.h"
#include "game/combat/effects/InplaceFog.h"
#include "game/combat/health/HealthBar.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/projectiles/BellExplosiveBullet.h"
#include "game/combat/ragdolls/Ragdoll.h"
#include "game/combat/weapons/thrown/ThrowableDynamite.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/intro/ScenarioZombies.h"
#include "game/world/worlds/SCameraFollower.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

// A full glide takes 1 / 0.3, or about 3.3 seconds, whatever the distance between its two values.
constexpr float kGlideRate = 0.3f;  // of the whole way, a second
constexpr float kCloseFov = 30;
constexpr float kWideFov = 50;
constexpr float kLiftedFogStart = 60;

// Seconds.
constexpr float kCloseUpTime = 2.1f;
constexpr float kClearAirTime = 2;
constexpr float kHoldFireTime = 3;
constexpr float kWatchBlastTime = 2;
constexpr float kTurnToBarricadeTime = 0.3f;
constexpr float kBoardUpTime = 0.5f;
constexpr float kDebrisLifetime = 5;
constexpr float kDebrisShrinkTime = 0.3f;

constexpr float kBlastForce = 300;
// Placed under the bridge so that the force also drives the pieces upwards.
constexpr float kBlastDepth = 1.5f;  // below the deck
constexpr float kBlastRadius = 50;
constexpr float kBlastLift = 0.5f;
constexpr float kBlastTrauma = 0.5f;
constexpr float kCorpseImpulse = 10;

PlayerController& Player() {
    return *Get<PlayerController>();
}

bool HasDynamite() {
    return SaveData().CurrentWeapon == WeaponType::DYNAMITE;
}

void SetHealthBarShown(bool shown) {
    // The player may have no health bar, and then there is nothing to switch.
    if (const auto bar = Player().HealthBar()) bar->Owner().SetActive(shown);
}

void SetFov(float fov) {
    Get<SCameraFollower>()->SetOverrideFOV(fov);
}

void SetFogStart(float start) {
    Get<InplaceFog>()->SetFogStart(start);
}

// Moves a value quickly at first and slowly at the end. Halfway through, the easing gives 0.75, so
// a field of view going from 30 to 50 is already at 45. Progress may overshoot 1 in the last step,
// but it is clamped, so the glide ends exactly on its target.
Routine Glide(void (*set)(float), float from, float to) {
    for (float progress = 0; progress < 1;) {
        progress += kGlideRate * Time::Delta();
        set(Lerp(from, to, VeskLib::Easing::Ease(EasingType::QUAD_OUT, Clamp01(progress))));
        co_yield NextFrame();
    }
}

}  // namespace

void FirstWorldScenario::ShowHealthBar() {
    SetHealthBarShown(true);
}

Routine FirstWorldScenario::Zoom() {
    // Read before the override below, so that the last glide knows where to return.
    const float usualFov = Get<SCameraFollower>()->GetFOV();
    SetFov(kCloseFov);
    co_yield Seconds(kCloseUpTime);
    Routine widen = Glide(&SetFov, kCloseFov, kWideFov);
    co_yield widen;
    while (!HasDynamite()) co_yield NextFrame();
    Routine settle = Glide(&SetFov, kWideFov, usualFov);
    co_yield settle;
}

Routine FirstWorldScenario::LiftFog() {
    // Read before the fog is pushed back, or the drift would have no usual value to return to.
    const float usualStart = Get<InplaceFog>()->FogStart();
    SetFogStart(kLiftedFogStart);
    co_yield Seconds(kClearAirTime);
    Routine drift = Glide(&SetFogStart, kLiftedFogStart, usualStart);
    co_yield drift;
}

Routine FirstWorldScenario::DirectPlayer() {
    SetHealthBarShown(false);
    // With zombies in range the player would not turn to face the way.
    Player().SetTargetRotation(LookRotation(-kForward));
    // The token holds fire until the same object removes it. The routine uses it twice, and each
    // use has its own removal.
    Player().PreventShoot.AddToken(this);
    co_yield Seconds(kHoldFireTime);
    Player().PreventShoot.RemoveToken(this);
    // Stays in force through the wait for the dynamite and the blast, until the reset at the end
    // of this routine.
    Player().OverrideRotation(kForward);

    while (!HasDynamite()) co_yield NextFrame();
    // Keeps the player from firing while the script calls Shoot on the weapon directly.
    Player().PreventShoot.AddToken(this);
    // The save can name the dynamite before the player holds it, so the cast is tried again each
    // frame until it succeeds.
    Ref<ThrowableDynamite> dynamite;
    while (!(dynamite = Player().CurrentWeapon().As<ThrowableDynamite>())) co_yield NextFrame();
    dynamite->OverrideTargetPosition(m_dynamiteTarget->Position());
    // Holds one default-made entry instead of a real zombie; the place to hit was set just above.
    const std::vector<ZombieRef> nobody(1);
    dynamite->Shoot(nobody, 1, 0);

    while (!dynamite->LastBullet) co_yield NextFrame();
    // Runs beside this routine, so the two seconds below count from the moment the projectile
    // exists, not from the blast.
    Run(ExplodeBridge(dynamite->LastBullet));
    co_yield Seconds(kWatchBlastTime);
    Player().ResetRotationOverride();
    Player().PreventShoot.RemoveToken(this);
}

Routine FirstWorldScenario::ExplodeBridge(Ref<BellExplosiveBullet> projectile) {
    while (projectile && projectile->Owner().IsActive()) co_yield NextFrame();
    // The blast is centred on the chosen target, wherever the projectile ended. The loop above
    // takes either a vanished or a deactivated projectile as its end.
    const Vec3 blast = m_dynamiteTarget->Position();
    ShatterBridge(blast);
    DeathFX::ClearAll();
    Audio::Play(m_explosionSound);
    Get<VeskLib::SlowmoManager>()->SlowMoPulse(m_bridgeSlowmo);
    m_shakeProfile->AddTrauma(kBlastTrauma);
    ThrowZombies(blast);
}

void FirstWorldScenario::ShatterBridge(Vec3 blast) {
    m_bridgeFull->SetActive(false);
    m_bridgeBroken->SetActive(true);
    // The loose pieces are switched on before the loop gathers and pushes them. They are removed
    // later, while the broken bridge stays.
    m_bridgeShatter->SetActive(true);
    for (const Ref<RigidBody>& piece : m_bridgeShatter->GetComponentsInChildren<RigidBody>()) {
        piece->AddExplosionForce(kBlastForce, blast - kUp * kBlastDepth, kBlastRadius, kBlastLift);
        // Each piece lies for 5 seconds, shrinks for 0.3 and is then destroyed. The callback keeps
        // its own copy of the reference, since it runs long after the loop has ended.
        Tweens::Scale(piece->Owner(), 0, kDebrisShrinkTime).Delay(kDebrisLifetime).OnComplete([piece] {
            Destroy(&piece->Owner());
        });
    }
}

void FirstWorldScenario::ThrowZombies(Vec3 blast) {
    for (const Ref<ZombieInfo>& zombie : m_zombieCluster->GetSpawnedZombies()) {
        Ragdoll& corpse = Ragdoll::Spawn(*zombie);
        const Vec3 away = zombie->Position() - blast;
        const float up = Random().Range(2.5f, 3.0f);
        const float across = Random().Range(0.9f, 1.1f);
        const float along = Random().Range(0.9f, 1.1f);
        // The offset is not normalised, so a zombie further out gets a stronger sideways push,
        // while its height is ignored. An offset of (4, 1, 2) with both factors at 1 and an upward
        // value of 3 gives (40, 30, 20). The random factors keep the corpses from flying alike.
        corpse.ApplyImpulse(Vec3(away.x * across, up, away.z * along) * kCorpseImpulse);
        corpse.ApplyRandomTorque();
        // Comes last, because the ragdoll and the direction are both taken from the zombie.
        Get<CrowdController>()->UnregisterZombie(*zombie);
    }
}

Routine FirstWorldScenario::BoardUp() {
    // The turn gets 0.3 seconds before the repair starts, and the facing is held 0.5 seconds more,
    // so the player looks at the barricade throughout.
    Player().OverrideRotation(kForward);
    co_yield Seconds(kTurnToBarricadeTime);
    m_barricadeToRepair->ScenarioRepair();
    co_yield Seconds(kBoardUpTime);
    Player().ResetRotationOverride();
}

}  // namespace game
