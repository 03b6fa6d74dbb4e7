#pragma once

#include <vector>

#include "framework/core/registry/SettingsSingleton.h"
#include "game/meta/missions/MissionHandler.h"
#include "game/meta/rewards/RewardBase.h"

namespace game {

/// A mission or an achievement, as the settings give it. Saves know it by its id.
struct MissionDefinition {
    /// A fresh record, with the reward's random value drawn.
    std::shared_ptr<MissionData> NewRecord() const;

    std::string UniqueId;
    std::shared_ptr<MissionHandler> Type;
    std::shared_ptr<RewardBase> Reward;

    DESCRIBE(MissionDefinition, (), UniqueId, Type, Reward)
};

/// Missions in the order in which they are given.
class MissionList : public engine::Asset {
public:
    /// None for an id that is not in the list.
    const MissionDefinition* GetMissionDefinition(const std::string& id) const;

    std::vector<MissionDefinition> MissionDefinitions;

    DESCRIBE(MissionList, (), MissionDefinitions)
};

class AchievementList : public VeskLib::SettingsSingleton<AchievementList> {
public:
    /// None for an id that is not in the list.
    const MissionDefinition* GetAchievementDefinition(const std::string& id) const;

    std::vector<MissionDefinition> AchievementsDefinitions;

    DESCRIBE(AchievementList, (), AchievementsDefinitions)
};

}  // namespace game
