/*
 * Runs a pooled puddle on two countdowns, one for its life and one for the next burn. Setup
 * restarts both and fits the effects to the life, Update counts down and returns the puddle to its
 * pool, and OnTriggerStay deals the damage.
 */
#include "game/combat/acid/AcidPuddle.h"

#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "framework/core/pools/MasterPool.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game {
namespace {

constexpr float kAuthoredSeconds = 10;
/// The share of its life for which it bubbles.
constexpr float kBubblingShare = 0.9f;
constexpr float kFirstBurnDelay = 0.05f;
constexpr float kBurnInterval = 1;
constexpr float kBurnDamage = 1;

}  // namespace

void AcidPuddle::Setup() {
    m_damageCooldown = kFirstBurnDelay;
    m_lifespan = Shortcuts::GameParameters().SpitterPuddleLifeSpan;
    // Played faster or slower to fill the life exactly: 5 seconds give a speed of 2. The test
    // avoids a division by zero; such a puddle goes back at its first Update.
    if (m_lifespan > 0) m_puddleFX->simulationSpeed = kAuthoredSeconds / m_lifespan;
    for (engine::ParticleSystem* effect : m_childParticles) {
        effect->Stop();
        effect->duration = m_lifespan * kBubblingShare;
        effect->Play();
    }
}

void AcidPuddle::Update() {
    m_lifespan -= engine::Time::Delta();
    m_damageCooldown -= engine::Time::Delta();
    if (m_lifespan <= 0) VeskLib::MasterPool::ReturnObject(*Shortcuts::Get<MasterPoolReference>()->AcidPuddle, *this);
}

void AcidPuddle::OnTriggerStay(engine::Collider& other) {
    PlayerController* player = Shortcuts::Get<PlayerController>();
    // The cooldown also runs while nobody stands here, so a player who steps in late is burned at
    // the first contact. Contacts turned away by these tests do not use it up.
    if (m_damageCooldown >= 0 || !player || &other.Owner() != &player->Owner()) return;
    if (Shortcuts::GameStateManager()->State() != VeskLib::EGameState::INGAME) return;
    m_damageCooldown = kBurnInterval;
    player->TakeDamage(kBurnDamage);
}

}  // namespace game
