#pragma once

#include "game/meta/rewards/RewardBase.h"

namespace game {

/// Cards of one drone module, which fill its progress bar one by one. The claim shows the bar; the caller hides it.
class DroneModuleRewardBase : public RewardBase {
public:
    RewardIcon GetIcon() const override;
    void Claim(const OverrideData& data, std::function<void()> onEnd) const override;

protected:
    EDroneModuleType m_droneModuleType = EDroneModuleType::RIFLE;

    DESCRIBE(DroneModuleRewardBase, (), m_droneModuleType)
};

class RewardDroneModule : public DroneModuleRewardBase {
public:
    int GetAmount(const OverrideData& /*data*/) const override { return m_quantity; }
    bool CanBeRewarded() const override;

private:
    int m_quantity = 0;

    DESCRIBE(RewardDroneModule, (DroneModuleRewardBase), m_quantity)
};

/// As many cards as a draw of the drone's loot gives. They are cards of this reward's module, whichever was drawn.
class RewardDroneModuleRandom : public DroneModuleRewardBase {
public:
    int GetAmount(const OverrideData& data) const override;
    bool CanBeRewarded() const override { return GenerateRandomValue().Kind != ERewardRandomValueKind::NONE; }
    RewardRandomValue GenerateRandomValue() const override;

    DESCRIBE(RewardDroneModuleRandom, (DroneModuleRewardBase))
};

}  // namespace game
