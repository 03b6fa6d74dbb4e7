#pragma once

#include "engine/scene/Component.h"
#include "game/combat/skins/PlayerSkinType.h"
#include "game/meta/rewards/IReward.h"

namespace game {

/// A skin that comes out of a chest. Claiming unlocks it, but does not put it on.
class PlayerSkinChestReward : public engine::Component, public IReward {
public:
    /// Also shows it, on the `PlayerSkinReplicator` of this object.
    void InitSkin(EPlayerSkinType skin);
    void ClaimReward() override;
    std::string RewardName() const override { return "ui_skin"; }

private:
    EPlayerSkinType m_skinType = EPlayerSkinType::DEFAULT;

    DESCRIBE(PlayerSkinChestReward, (), m_skinType)
};

}  // namespace game
