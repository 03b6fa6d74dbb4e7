/*
 * Awake ties the effect to two game states: entering INGAME runs Begin, which clones the template
 * under this object, and entering LOBBY runs End, which stops the clone and has it destroyed. Both
 * test m_instantiatedFX, so there is one clone at a time and an End without a Begin does nothing.
 */
#include "game/combat/effects/BossVFX.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/ZombieGameLevel.h"

namespace game {

using VeskLib::EGameState;

void BossVFX::Awake() {
    const auto states = Shortcuts::GameStateManager();
    states->RegisterOnEnterState(EGameState::INGAME, {this, [this](EGameState, EGameState) { Begin(); }});
    states->RegisterOnEnterState(EGameState::LOBBY, {this, [this](EGameState, EGameState) { End(); }});
}

void BossVFX::Begin() {
    if (m_instantiatedFX || !ZombieGameLevel::IsCurrentLevelBoss()) return;  // a revive enters the level again
    m_instantiatedFX = &engine::Instantiate(*m_bossVFXTemplate, &Owner());
    m_instantiatedFX->Owner().SetLocalPosition(engine::kZero);
    m_instantiatedFX->Play();
}

void BossVFX::End() {
    constexpr float kFadeSeconds = 3;
    if (!m_instantiatedFX) return;
    m_instantiatedFX->Stop();
    engine::Destroy(&m_instantiatedFX->Owner(), kFadeSeconds);
    // The old object lives on for the fade; with the reference cleared now, a Begin within those
    // three seconds can make a new one.
    m_instantiatedFX = nullptr;
}

}  // namespace game
