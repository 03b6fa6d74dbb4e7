#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

/// Gives the default skin the colours of the parameters `PlayerColor` and `PlayerOutlineColor`.
class PlayerColorHandler : public engine::Component {
    void Start() override;
    void RefreshColors();

    engine::Ref<engine::Renderer> m_skinnedMeshRenderer;

    DESCRIBE(PlayerColorHandler, (), m_skinnedMeshRenderer)
};

}  // namespace game
