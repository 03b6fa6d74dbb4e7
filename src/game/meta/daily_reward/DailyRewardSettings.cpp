/*
 * Searches the four fixed lists and then both pools for an id. The pointer leads into the list
 * itself, so it holds only while that list is unchanged.
 */
#include "game/meta/daily_reward/DailyRewardSettings.h"

namespace game {

const DailyRewardSettings::DailyRewardDefinition* DailyRewardSettings::GetRewardForId(const std::string& id) const {
    for (const Week* rewards : {&FirstWeekRewards, &FirstWeekRewardsVIP, &SecondWeekRewards, &SecondWeekRewardsVIP,
                                &RandomRewards.Data(), &RandomRewardsVIP.Data()}) {
        const auto found = std::ranges::find(*rewards, id, &DailyRewardDefinition::UniqueId);
        if (found != rewards->end()) return &*found;
    }
    return nullptr;
}

}  // namespace game
