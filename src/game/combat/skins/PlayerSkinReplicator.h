#pragma once

#include "engine/scene/Component.h"
#include "game/combat/skins/PlayerSkinType.h"

namespace engine {
class Model;
}

namespace game {

/// Shows a skin on a figure other than the player's, without unlocking or saving anything.
class PlayerSkinReplicator : public engine::Component {
public:
    void ApplySkin(EPlayerSkinType skin);

private:
    void Update() override;

    engine::Ref<engine::Model> m_skinnedMeshRenderer;
    EPlayerSkinType m_shownSkin = EPlayerSkinType::DEFAULT;

    DESCRIBE(PlayerSkinReplicator, (), m_skinnedMeshRenderer, ApplySkin)
};

}  // namespace game
