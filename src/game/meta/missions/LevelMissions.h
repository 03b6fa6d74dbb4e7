/*
 * Declares the missions about winning levels, finishing a world and the arena.
 * VictoryMissionHandler owns the registration, so its subclasses mainly decide what a victory
 * counts for; the entry mission stands apart because it counts loads, won or not.
 */
#pragma once

#include "framework/core/states/GameState.h"
#include "game/meta/missions/MissionHandler.h"

namespace game {

class WorldDefinition;

/// Hears of every victory, an arena's too. The level index has already moved on by then.
class VictoryMissionHandler : public MissionHandler {
public:
    void StartTracking() override;
    void StopTracking() override;

private:
    virtual void OnVictory() = 0;
    // The two states are ignored: it is registered for VICTORY alone.
    void OnEnterVictory(VeskLib::EGameState, VeskLib::EGameState) { OnVictory(); }

    DESCRIBE(VictoryMissionHandler, (MissionHandler))
};

// An arena win counts as well, as nothing here tests the kind of level.
class MissionHandlerFinishLevel : public VictoryMissionHandler {
    std::string GetDescription() const override;
    void OnVictory() override { Advance(); }

    DESCRIBE(MissionHandlerFinishLevel, (VictoryMissionHandler))
};

/// Its goal is always 1, and is reached once the world's last level is won.
class MissionHandlerFinishWorld : public VictoryMissionHandler {
    void Setup(const game::MissionDefinition& definition, std::shared_ptr<game::MissionData> data) override;
    void StartTracking() override;
    std::string GetDescription() const override;
    // Asked on the pattern before Setup, so it relies on the target world and not on the goal.
    bool CanStartQuest() const override { return !IsWorldFinished(); }
    void OnVictory() override;
    bool IsWorldFinished() const;

    engine::Ref<WorldDefinition> m_targetWorld;

    DESCRIBE(MissionHandlerFinishWorld, (VictoryMissionHandler), m_targetWorld)
};

class MissionHandlerFinishArenaWaves : public VictoryMissionHandler {
    std::string GetDescription() const override;
    void LoadFromGlobalData() override;
    void OnVictory() override;

    DESCRIBE(MissionHandlerFinishArenaWaves, (VictoryMissionHandler))
};

class MissionHandlerEnterArena : public MissionHandler {
    void StartTracking() override;
    void StopTracking() override;
    std::string GetDescription() const override;
    void LoadFromGlobalData() override;

    DESCRIBE(MissionHandlerEnterArena, (MissionHandler))
};

}  // namespace game
