/*
 * Finds definitions by id and makes their fresh records, drawing the reward's random value once so
 * that it is kept with the record.
 */
#include "game/meta/missions/MissionList.h"

namespace game {

namespace {

const MissionDefinition* Find(const std::vector<MissionDefinition>& definitions, const std::string& id) {
    const auto found = std::ranges::find(definitions, id, &MissionDefinition::UniqueId);
    // Points into the list's own vector, so it holds only while that vector isn't resized.
    return found == definitions.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<MissionData> MissionDefinition::NewRecord() const {
    return std::make_shared<MissionData>(
        MissionData{.MissionId = UniqueId, .RandomData = Reward->GenerateRandomValue()});
}

const MissionDefinition* MissionList::GetMissionDefinition(const std::string& id) const {
    return Find(MissionDefinitions, id);
}

const MissionDefinition* AchievementList::GetAchievementDefinition(const std::string& id) const {
    return Find(AchievementsDefinitions, id);
}

}  // namespace game
