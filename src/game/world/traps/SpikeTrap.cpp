/*
 * Fills in the strike for Trap: damage falls at once while the spikes shoot up, and the end of
 * that tween starts the cooldown, during which they wait and sink.
 */
#include "game/world/traps/SpikeTrap.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/ragdolls/Ragdoll.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr int kHeightAxis = 1;
constexpr float kSunkHeight = -0.4f;
constexpr float kStrokeSeconds = 0.3f;
constexpr float kShakeReach = 11;  // from the player
constexpr float kThrowStrength = 2.5f;

float RandomSign() {
    const float bias = Random().Range(0.9f, 1.1f);
    // The bias shifts only the odds: at 0.9 a value below 0.556 gives 1, at 1.1 one below 0.455.
    return bias * Random().Value() < 0.5f ? 1 : -1;
}

}  // namespace

void SpikeTrap::Awake() {
    Trap::Awake();
    OnReady();
}

void SpikeTrap::OnReady() {
    // A rise left running would lift the spikes again and then call for a cooldown.
    m_currentTween.Kill();
    m_spikes->SetLocalPosition(Flat(m_spikes->LocalPosition()) + kUp * kSunkHeight);
}

void SpikeTrap::ActivateTrap() {
    m_smokeFX->Play();
    // Far from the player it must not take away the shake of a nearer trap.
    const float distance = Distance(BoxCenter(), Get<PlayerController>()->Position());
    // 5.5 units away adds 0.5, and from 11 units on nothing.
    m_cameraShakeProfile->AddTrauma(Clamp01(1 - distance / kShakeReach));
    Audio::PlayAt(m_trapSound, BoxCenter());
    m_currentTween =
        Tweens::MoveLocalAxis(*m_spikes, kHeightAxis, 0, kStrokeSeconds).Ease(EasingType::BACK_OUT).OnComplete([this] {
            SetState(TrapState::COOLING_DOWN);
        });
    DamageZombies(GameParameters().SpikeTrapDamageFactor);
}

void SpikeTrap::OnCoolingDown() {
    // The cooldown clock already runs, so the wait and the stroke, 1.3 seconds by default, come
    // out of it.
    m_currentTween = Tweens::MoveLocalAxis(*m_spikes, kHeightAxis, kSunkHeight, kStrokeSeconds)
                         .Ease(EasingType::BACK_IN)
                         .Delay(m_spikeOnWaitTime);
}

void SpikeTrap::ThrowBody(const ZombieInfo& zombie) {
    Ragdoll& body = Ragdoll::Spawn(zombie);
    // The upward part comes to between 6.25 and 7.5, against 2.5 along each level axis.
    body.ApplyImpulse(Vec3{RandomSign(), Random().Range(2.5f, 3.0f), RandomSign()} * kThrowStrength);
    body.ApplyRandomTorque();
}

float SpikeTrap::ActivationDelay() const {
    return GameParameters().SpikeTrapActivationDelay;
}

float SpikeTrap::BaseCooldownDuration() const {
    return GameParameters().SpikeTrapCooldown;
}

}  // namespace game
