#pragma once

#include <memory>

#include "framework/core/pools/WeightedPool.h"
#include "framework/core/registry/SettingsSingleton.h"
#include "game/meta/rewards/RewardBase.h"

namespace game {

/// The rewards of the calendar: two fixed weeks, then pools. Saves know a reward by its id, which is unique among all.
class DailyRewardSettings : public VeskLib::SettingsSingleton<DailyRewardSettings> {
public:
    struct DailyRewardDefinition {
        std::string UniqueId;
        std::shared_ptr<game::RewardBase> RewardBase;

        DESCRIBE(DailyRewardDefinition, (), UniqueId, RewardBase)
    };
    using Week = std::vector<DailyRewardDefinition>;
    using Pool = VeskLib::WeightedPool<DailyRewardDefinition>;

    /// None for an unknown id.
    const DailyRewardDefinition* GetRewardForId(const std::string& id) const;

    Week FirstWeekRewards, FirstWeekRewardsVIP;
    Week SecondWeekRewards, SecondWeekRewardsVIP;
    /// Days from the pools draw no random values, so give these fixed amounts.
    Pool RandomRewards, RandomRewardsVIP;

    DESCRIBE(DailyRewardSettings, (), FirstWeekRewards, FirstWeekRewardsVIP, SecondWeekRewards, SecondWeekRewardsVIP,
             RandomRewards, RandomRewardsVIP)
};

}  // namespace game
