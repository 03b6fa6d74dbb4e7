#include "game/meta/missions/MissionList.h"

namespace game {

std::shared_ptr<MissionData> MissionDefinition::NewRecord() const {
    return std::make_shared<MissionData>(
        MissionData{.MissionId = UniqueId, .RandomData = Reward->GenerateRandomValue()});
}

const MissionDefinition* MissionList::GetMissionDefinition(const std::string& id) const {
    const auto found = std::ranges::find(MissionDefinitions, id, &MissionDefinition::UniqueId);
    return found == MissionDefinitions.end() ? nullptr : &*found;
}

}  // namespace game
