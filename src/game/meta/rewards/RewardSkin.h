/*
 * A reward for a single skin, which ignores the override data throughout: it has no factor, effect
 * or draw.
 */
#pragma once

#include "game/combat/skins/PlayerSkinType.h"
#include "game/meta/rewards/RewardBase.h"

namespace game {

/// Unlocks a skin, without putting it on.
class RewardSkin : public RewardBase {
public:
    RewardIcon GetIcon() const override;
    // A skin is owned or not, so the amount is fixed and DisplayAmount hides it.
    int GetAmount(const OverrideData& /*data*/) const override { return 1; }
    bool DisplayAmount() const override { return false; }
    void Claim(const OverrideData& data, std::function<void()> onEnd) const override;
    bool CanBeRewarded() const override;

private:
    EPlayerSkinType m_playerSkinType = EPlayerSkinType::DEFAULT;

    DESCRIBE(RewardSkin, (), m_playerSkinType)
};

}  // namespace game
