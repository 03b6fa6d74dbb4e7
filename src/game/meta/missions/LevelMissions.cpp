/*
 * Moves level and arena missions forward on victories and on arena loads. Victory handlers
 * register for the VICTORY state and leave what a win is worth to their OnVictory: one level, the
 * arena's waves or a check of the world. The arena entry kind listens to the bonus level manager
 * instead.
 */
#include "game/meta/missions/LevelMissions.h"

#include "framework/ui/localisation/I18n.h"
#include "game/Shortcuts.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace Shortcuts;
using VeskLib::EGameState;
using VeskLib::I18n::GetString;

void VictoryMissionHandler::StartTracking() {
    GameStateManager()->RegisterOnEnterState(EGameState::VICTORY, {this, &VictoryMissionHandler::OnEnterVictory});
}

void VictoryMissionHandler::StopTracking() {
    GameStateManager()->UnregisterOnEnterState(EGameState::VICTORY, {this, &VictoryMissionHandler::OnEnterVictory});
}

std::string MissionHandlerFinishLevel::GetDescription() const {
    return GetString("ui_mission_finish_level", m_goal);
}

void MissionHandlerFinishWorld::Setup(const game::MissionDefinition& definition,
                                      std::shared_ptr<game::MissionData> data) {
    MissionHandler::Setup(definition, std::move(data));
    // Set after the base call and whatever the settings say, as a world is finished once.
    m_goal = 1;
}

void MissionHandlerFinishWorld::StartTracking() {
    VictoryMissionHandler::StartTracking();
    // Checks at once, since the world may have been finished already and no later win is then
    // needed.
    OnVictory();
}

std::string MissionHandlerFinishWorld::GetDescription() const {
    // The index counts from 0, the text from 1.
    return GetString("ui_mission_complete_world", m_targetWorld->WorldIndex + 1);
}

void MissionHandlerFinishWorld::OnVictory() {
    if (IsWorldFinished()) SetProgress(m_goal);
}

bool MissionHandlerFinishWorld::IsWorldFinished() const {
    // If the last level has index 9, the current index is 9 while it is played, so not finished;
    // winning moves it to 10, and 9 < 10 holds.
    return Get<WorldManager>()->GetWorldEndLevel(m_targetWorld) < LevelManager().CurrentLevelIndex();
}

std::string MissionHandlerFinishArenaWaves::GetDescription() const {
    return GetString("ui_mission_finish_arena_waves", m_goal);
}

void MissionHandlerFinishArenaWaves::LoadFromGlobalData() {
    SetProgress(SaveData().ArenaWaveFinishedCount);
}

void MissionHandlerFinishArenaWaves::OnVictory() {
    if (Get<LevelLogic>()->IsCurrentLevelBonus()) Advance(Get<BonusLevelManager>()->WaveCount());
}

void MissionHandlerEnterArena::StartTracking() {
    // The manager may be none, and then no entry is counted.
    if (const auto arena = Get<BonusLevelManager>()) {
        arena->OnBonusLevelLoaded.Add(this, [this](engine::Ref<BonusLevel>) { Advance(); });
    }
}

void MissionHandlerEnterArena::StopTracking() {
    if (const auto arena = Get<BonusLevelManager>()) arena->OnBonusLevelLoaded.RemoveAll(this);
}

std::string MissionHandlerEnterArena::GetDescription() const {
    return GetString("ui_mission_enter_arena", m_goal);
}

void MissionHandlerEnterArena::LoadFromGlobalData() {
    SetProgress(SaveData().ArenaEnterCount);
}

}  // namespace game
