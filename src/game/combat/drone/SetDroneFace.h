#pragma once

#include "engine/animation/StateBehaviour.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace game {

/// Puts a face on the drone's screen, which is the second material of its model, as its state begins.
class SetDroneFace : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

private:
    engine::Ref<engine::Texture> m_texture;
    engine::Ref<engine::Renderer> m_renderer;

    DESCRIBE(SetDroneFace, (), m_texture)
};

}  // namespace game
