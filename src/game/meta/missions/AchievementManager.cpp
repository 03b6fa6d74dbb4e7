/*
 * Pairs every listed achievement with its saved record in Awake, then in Start loads lifetime
 * progress and tracks those still short of their goal. Handlers stay in the list after claiming,
 * so the Claimed flag tells a waiting reward from a paid one.
 */
#include "game/meta/missions/AchievementManager.h"

#include "game/Shortcuts.h"

namespace game {

using namespace Shortcuts;

void AchievementManager::Awake() {
    InitSingleton(this);
    for (const MissionDefinition& definition : Get<AchievementList>()->AchievementsDefinitions) {
        std::shared_ptr<MissionData>& record = SaveData().AchievementsData[definition.UniqueId];
        if (!record) record = definition.NewRecord();
        m_handlers.emplace_back(definition.Type->Clone())->Setup(definition, record);
    }
}

void AchievementManager::Start() {
    for (const auto& handler : m_handlers) {
        handler->LoadFromGlobalData();
        // Tested after the load, so an achievement already met by old play is not tracked.
        if (!handler->IsFinished()) handler->StartTracking();
    }
}

bool AchievementManager::HasFinishedAchievementsWaiting() const {
    return std::ranges::any_of(
        m_handlers, [](const auto& handler) { return handler->IsFinished() && !handler->MissionData().Claimed; });
}

void AchievementManager::FinishQuest(MissionHandler& handler) {
    handler.MissionData().Claimed = true;
    handler.StopTracking();
}

}  // namespace game
