/*
 * Grants a skin at once, with a sound in place of a flying effect, and is on offer only while that
 * skin is locked.
 */
#include "game/meta/rewards/RewardSkin.h"

#include "engine/audio/Audio.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/skins/PlayerSkinReference.h"

namespace game {

RewardIcon RewardSkin::GetIcon() const {
    return {.texture = VeskLib::Get<PlayerSkinReference>()->SkinPreviewTexture(m_playerSkinType)};
}

void RewardSkin::Claim(const OverrideData& /*data*/, std::function<void()> onEnd) const {
    VeskLib::Get<PlayerSkin>()->UnlockSkin(m_playerSkinType);
    engine::Audio::Play("UI_Reward");
    // Calling an empty std::function throws, and a caller may pass none.
    if (onEnd) onEnd();
}

bool RewardSkin::CanBeRewarded() const {
    return !PlayerSkin::IsUnlocked(m_playerSkinType);
}

}  // namespace game
