/*
 * Fills a fixed number of places with missions and times the wait for each empty one. Start
 * restores the saved missions, then tops up the waits until missions and waits together match the
 * number of places. Update turns due waits into missions through GenerateNewQuest, and FinishQuest
 * frees a place and queues its next wait. The save holds records, waits and counters, while the
 * handlers exist only for the session and share their records with it.
 */
#include "game/meta/missions/MissionManager.h"

#include "game/Shortcuts.h"

namespace game {

using engine::DateTime;
using namespace Shortcuts;

namespace {

constexpr int kMaxTries = 500;

bool HasFreePlace() {
    return std::ssize(SaveData().ActiveMissions) < MissionManager::kMissionCount;
}

int MinutesToWait(int finishedToday) {
    const std::vector<int>& waits = GameParameters().DailyMissionCooldown;
    if (waits.empty()) return 0;
    // Waits of 5, 10 and 30 give 5 after none finished, 10 after one and 30 from two on.
    return waits[std::clamp(finishedToday, 0, static_cast<int>(waits.size()) - 1)];
}

}  // namespace

void MissionManager::Start() {
    if (!GameParameters().EnableDailyMissions) return;
    GameSaveData& save = SaveData();
    // Records without a definition must go first, as the loop below dereferences the lookup.
    std::erase_if(save.ActiveMissions,
                  [&](const auto& record) { return !record || !GetMissionDefinition(record->MissionId); });
    for (const auto& record : save.ActiveMissions) {
        const MissionDefinition& definition = *GetMissionDefinition(record->MissionId);
        Track(definition.Type->Clone(), definition, record);
    }

    const DateTime now = DateTime::Now();
    const int resetMinutes = GameParameters().DailyMissionCooldownResetTime;
    if (now > save.LastDailyMissionTodayTime.AddMinutes(resetMinutes)) {
        save.LastDailyMissionTodayTime = now;
        save.MissionFinishedToday = 0;
    }
    // Also makes up for places whose records were just dropped; a wait ending now is due at the
    // next Update.
    while (std::ssize(save.ActiveMissions) + std::ssize(save.NextMissionTimes) < kMissionCount) {
        save.NextMissionTimes.push_back(now);
    }
}

void MissionManager::Update() {
    if (!GameParameters().EnableDailyMissions || !HasFreePlace()) return;
    std::vector<DateTime>& times = SaveData().NextMissionTimes;
    const DateTime now = DateTime::Now();
    // Backwards, so that erasing doesn't shift the entries still to visit.
    for (auto i = std::ssize(times) - 1; i >= 0; --i) {
        if (times[i] > now) continue;
        times.erase(times.begin() + i);
        if (HasFreePlace()) GenerateNewQuest();
    }
}

const MissionDefinition* MissionManager::GetMissionDefinition(const std::string& id) const {
    const MissionDefinition* story = m_missionList->GetMissionDefinition(id);
    return story ? story : m_repeatableList->GetMissionDefinition(id);
}

const MissionDefinition* MissionManager::DefinitionAt(int missionIndex) const {
    const auto& story = m_missionList->MissionDefinitions;
    const auto& repeatable = m_repeatableList->MissionDefinitions;
    const auto index = static_cast<std::size_t>(std::max(missionIndex, 0));
    if (index < story.size()) return &story[index];
    // With 10 story and 4 repeatable missions, index 10 gives the first repeatable, 13 the last
    // and 14 the first again.
    return repeatable.empty() ? nullptr : &repeatable[(index - story.size()) % repeatable.size()];
}

void MissionManager::GenerateNewQuest() {
    GameSaveData& save = SaveData();
    // Bounds the search when no repeatable mission can start.
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const MissionDefinition* definition = DefinitionAt(save.MissionIndex);
        if (!definition) return;
        ++save.MissionIndex;
        if (!definition->Type->CanStartQuest()) continue;

        const std::shared_ptr<MissionHandler> handler = definition->Type->Clone();
        Track(handler, *definition, save.ActiveMissions.emplace_back(definition->NewRecord()));
        OnNewMission(handler);
        return;
    }
}

void MissionManager::Track(std::shared_ptr<MissionHandler> handler, const MissionDefinition& definition,
                           std::shared_ptr<MissionData> record) {
    m_handlers.push_back(handler);
    handler->Setup(definition, std::move(record));
    handler->StartTracking();
}

void MissionManager::FinishQuest(MissionHandler& handler) {
    GameSaveData& save = SaveData();
    handler.MissionData().Claimed = true;
    std::erase_if(save.ActiveMissions, [&](const auto& record) { return record.get() == &handler.MissionData(); });
    handler.StopTracking();
    // Comes after the last use of the handler's contents, as this may destroy it.
    std::erase_if(m_handlers, [&](const auto& running) { return running.get() == &handler; });

    // The count is read before it grows, so the first finish takes the first wait.
    save.NextMissionTimes.push_back(DateTime::Now().AddMinutes(MinutesToWait(save.MissionFinishedToday)));
    ++save.MissionFinishedToday;
}

bool MissionManager::HasFinishedQuestWaiting() const {
    return std::ranges::any_of(m_handlers, [](const auto& handler) { return handler->IsFinished(); });
}

}  // namespace game
