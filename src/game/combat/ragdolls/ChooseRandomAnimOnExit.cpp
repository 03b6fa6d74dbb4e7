/*
 * Waits until the animator state has played through once, then picks a name at random and plays
 * that state on the same layer.
 */
#include "game/combat/ragdolls/ChooseRandomAnimOnExit.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"

namespace game {

void ChooseRandomAnimOnExit::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) {
    if (state.normalizedTime < 1 || m_idleNames.empty()) return;
    const int choice = engine::Random().Range(0, static_cast<int>(m_idleNames.size()));
    animator.Play(m_idleNames[static_cast<std::size_t>(choice)], state.layer);
}

}  // namespace game
