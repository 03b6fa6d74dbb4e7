#pragma once

#include "engine/scene/Component.h"
#include "game/meta/rewards/IReward.h"

namespace game {

/// The drone itself, as the prize of a chest.
class DroneReward : public engine::Component, public IReward {
public:
    void ClaimReward() override;
    std::string RewardName() const override { return "ui_drone"; }

    DESCRIBE(DroneReward, ())
};

}  // namespace game
