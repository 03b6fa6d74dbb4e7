/*
 * Dresses a figure through PlayerSkin's helpers and remembers the skin, so Update animates the one
 * shown, not the one saved.
 */
#include "game/combat/skins/PlayerSkinReplicator.h"

#include "game/combat/skins/PlayerSkin.h"

namespace game {

void PlayerSkinReplicator::ApplySkin(EPlayerSkinType skin) {
    PlayerSkin::ApplySkinToRenderer(*m_skinnedMeshRenderer, skin);
    m_shownSkin = skin;
}

void PlayerSkinReplicator::Update() {
    PlayerSkin::AnimateSkin(*m_skinnedMeshRenderer, m_shownSkin);
}

}  // namespace game
