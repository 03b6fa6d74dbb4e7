/*
 * Swaps the main texture of the drone's screen whenever the animator enters this state.
 */
#include "game/combat/drone/SetDroneFace.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace game {

void SetDroneFace::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
    constexpr int kScreenMaterial = 1;
    // Searched for only while none is kept; later entries reuse it.
    if (!m_renderer) m_renderer = animator.Owner().GetComponentInChildren<engine::Renderer>();
    m_renderer->OwnMaterial(kScreenMaterial).SetMainTexture(m_texture);
}

}  // namespace game
