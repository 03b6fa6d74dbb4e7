/*
 * Grows and shrinks a floor circle with the game state and passes touches on to the subclass.
 * Entering a level switches touches off at once, while the return to the lobby switches them on
 * only after the circle has grown back. Both changes rely on the full scale that `Awake` stores.
 */
#include "game/world/upgrades/FloorCircle.h"

#include "engine/canvas/Graphic.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/Shortcuts.h"
#include "game/world/Visitors.h"

namespace game {
using namespace engine;
using VeskLib::EGameState;

namespace {
constexpr float kScaleSeconds = 0.5f;
}

void FloorCircle::Awake() {
    m_baseScale = m_circleImage->Owner().LocalScale();
    const auto states = Shortcuts::GameStateManager();
    states->RegisterOnEnterState(EGameState::INGAME, {this, [this](auto, auto) { OnGameStart(); }});
    states->RegisterOnEnterState(EGameState::LOBBY, {this, [this](auto, auto) { OnReset(); }});
}

void FloorCircle::Start() {
    m_originalCircleColor = m_circleImage->color;
}

void FloorCircle::OnGameStart() {
    m_isEnabled = false;
    KillTweens(&m_circleImage->Owner());  // a regrowth would switch it on again in the level
    Tweens::Scale(m_circleImage->Owner(), 0, kScaleSeconds).Ease(EasingType::BACK_IN);
    // Exits are ignored once the circle is disabled, so one that was lit when the level began has
    // to get its colour back here.
    m_circleImage->color = m_originalCircleColor;
}

void FloorCircle::OnReset() {
    KillTweens(&m_circleImage->Owner());
    Tweens::Scale(m_circleImage->Owner(), m_baseScale, kScaleSeconds)
        .Ease(EasingType::BACK_OUT)
        .BindTo(this)
        .OnComplete([this] { m_isEnabled = true; });
}

void FloorCircle::OnTriggerEnter(Collider& other) {
    if (!m_isEnabled || !IsCustomer(other)) return;
    OnPlayerEnter();
    // Asked after `OnPlayerEnter`, which runs even when the circle can't be used.
    if (CanUse()) m_circleImage->color = m_circleColorEntered;
}

void FloorCircle::OnTriggerExit(Collider& other) {
    if (!m_isEnabled || !IsPlayer(other)) return;
    OnPlayerExit();
    m_circleImage->color = m_originalCircleColor;
}

}  // namespace game
