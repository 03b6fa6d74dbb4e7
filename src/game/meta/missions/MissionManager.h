#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/meta/missions/MissionList.h"

namespace game {

/// Keeps the three mission places, each of which holds a mission or waits for one. It gives the story list once, then
/// the repeatable list for ever, and skips for good a mission that can't start when its turn comes. A singleton.
class MissionManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = 100;  // after the world and the player, whom missions watch
    static constexpr int kMissionCount = 3;

    /// Of the active missions, in the order they were given.
    const std::vector<std::shared_ptr<MissionHandler>>& Handlers() const { return m_handlers; }
    /// None for an id that is in neither list.
    const MissionDefinition* GetMissionDefinition(const std::string& id) const;
    bool HasFinishedQuestWaiting() const;

    /// Gives the next mission that can start, if there is one.
    void GenerateNewQuest();
    /// Ends a mission whose reward has been paid. Its place waits the longer, the more were finished lately.
    void FinishQuest(MissionHandler& handler);

    engine::Event<const std::shared_ptr<MissionHandler>&> OnNewMission;

private:
    void Awake() override { VeskLib::InitSingleton(this); }
    void Start() override;
    void Update() override;
    const MissionDefinition* DefinitionAt(int missionIndex) const;
    void Track(std::shared_ptr<MissionHandler> handler, const MissionDefinition& definition,
               std::shared_ptr<MissionData> record);

    engine::Ref<MissionList> m_missionList;
    engine::Ref<MissionList> m_repeatableList;
    std::vector<std::shared_ptr<MissionHandler>> m_handlers;

    DESCRIBE(MissionManager, (), m_missionList, m_repeatableList)
};

}  // namespace game
