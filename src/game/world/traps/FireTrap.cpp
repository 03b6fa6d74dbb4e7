/*
 * Plugs a burning phase into the cycle of Trap: flames, sound and a timer start together, and the
 * timer leads on to the cooldown.
 */
#include "game/world/traps/FireTrap.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/time/BehaviourExt.h"
#include "game/Shortcuts.h"
#include "game/combat/ragdolls/Ragdoll.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void FireTrap::Update() {
    constexpr float kBurnInterval = 1;
    Trap::Update();
    // The timer also runs down between fires, below zero, so that a rested trap burns on the first
    // frame it is active.
    if (State() == TrapState::ACTIVATED && m_damageTimer < 0) {
        m_damageTimer = kBurnInterval;
        DamageZombies(GameParameters().FireTrapDamageFactorPerSecond);
    } else {
        m_damageTimer -= Time::Delta();
    }
}

void FireTrap::OnDestroy() {
    Audio::StopAllOn(Owner());
}

void FireTrap::ActivateTrap() {
    m_fireFX->Play();
    Audio::PlayOn(m_trapSound, Owner());
    m_burning =
        VeskLib::InvokeAfter(this, GameParameters().FireTrapDuration, [this] { SetState(TrapState::COOLING_DOWN); });
}

void FireTrap::PutOut() {
    // When the lobby resets a burning trap, its timer must end too, or it would later force a
    // cooldown.
    m_burning.Stop();
    Audio::StopAllOn(Owner());
    m_fireFX->Stop();
}

void FireTrap::ThrowBody(const ZombieInfo& zombie) {
    Ragdoll::Spawn(zombie, Ragdoll::RagdollMaterial::FIRE);
}

float FireTrap::ActivationDelay() const {
    return GameParameters().FireTrapActivationDelay;
}

float FireTrap::BaseCooldownDuration() const {
    return GameParameters().FireTrapCooldown;
}

}  // namespace game
