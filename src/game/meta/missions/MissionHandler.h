#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "game/save/SaveRecords.h"

namespace game {

struct MissionDefinition;

/// Counts the progress of one mission or achievement into its saved record. Each kind watches one gameplay event.
/// The handler in a definition is only a pattern: the ones that run are clones, set up, started and stopped once.
class MissionHandler : public engine::Tracked {
public:
    /// Has the same kind and settings, and no record yet.
    std::shared_ptr<MissionHandler> Clone() const;

    virtual void Setup(const game::MissionDefinition& definition, std::shared_ptr<game::MissionData> data);
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
    virtual std::string GetDescription() const = 0;
    /// Whether it makes sense as a new mission now. It may be asked before `Setup`.
    virtual bool CanStartQuest() const { return true; }
    /// For achievements: takes the progress from the save's lifetime counter, if this kind has one.
    virtual void LoadFromGlobalData() {}
    bool IsFinished() const { return m_missionData->Progress >= m_goal; }

    /// Its progress may pass the goal.
    game::MissionData& MissionData() const { return *m_missionData; }
    const game::MissionDefinition& MissionDefinition() const { return *m_missionDefinition; }
    int Goal() const { return m_goal; }

protected:
    void Advance(int amount = 1) { m_missionData->Progress += amount; }
    void SetProgress(int progress) { m_missionData->Progress = progress; }

    int m_goal = 1;

private:
    std::shared_ptr<game::MissionData> m_missionData;
    const game::MissionDefinition* m_missionDefinition = nullptr;

    DESCRIBE(MissionHandler, (), m_goal)
};

}  // namespace game
