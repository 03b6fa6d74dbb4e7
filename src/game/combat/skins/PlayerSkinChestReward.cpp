/*
 * Remembers the skin given to InitSkin, so that ClaimReward unlocks the one on show; without that
 * call it unlocks the value already in the field.
 */
#include "game/combat/skins/PlayerSkinChestReward.h"

#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/skins/PlayerSkinReplicator.h"

namespace game {

void PlayerSkinChestReward::InitSkin(EPlayerSkinType skin) {
    m_skinType = skin;
    Owner().GetComponent<PlayerSkinReplicator>()->ApplySkin(skin);
}

void PlayerSkinChestReward::ClaimReward() {
    VeskLib::Get<PlayerSkin>()->UnlockSkin(m_skinType);
}

}  // namespace game
