#pragma once

#include "engine/scene/Component.h"
#include "game/meta/missions/MissionList.h"

namespace game {

/// Runs every achievement at once, for the whole game; each is claimed once, and stays listed. A singleton.
class AchievementManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = 100;  // after the world and the player, whom achievements watch

    /// In the order of the list. A saved achievement that the list no longer has keeps its record, and has no handler.
    const std::vector<std::shared_ptr<MissionHandler>>& Handlers() const { return m_handlers; }
    bool HasFinishedAchievementsWaiting() const;
    /// Ends an achievement whose reward has been paid.
    void FinishQuest(MissionHandler& handler);

private:
    void Awake() override;
    void Start() override;

    std::vector<std::shared_ptr<MissionHandler>> m_handlers;

    DESCRIBE(AchievementManager, ())
};

}  // namespace game
