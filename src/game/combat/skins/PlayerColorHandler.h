#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/combat/skins/PlayerSkinType.h"

namespace engine {
class Renderer;
}

namespace game {

/// Gives the default skin the colours of the parameters `PlayerColor` and `PlayerOutlineColor`.
class PlayerColorHandler : public engine::Component {
    void Start() override;
    void RefreshBodyColor(engine::Color color);
    void RefreshOutlineColor(engine::Color color);
    void OnPlayerSkinChanged(EPlayerSkinType skin);

    engine::Ref<engine::Renderer> m_skinnedMeshRenderer;

    DESCRIBE(PlayerColorHandler, (), m_skinnedMeshRenderer)
};

}  // namespace game
