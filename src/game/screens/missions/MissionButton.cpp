#include "game/screens/missions/MissionButton.h"

#include "game/Shortcuts.h"

namespace game {

using namespace Shortcuts;
using VeskLib::EGameState;

void MissionButton::Start() {
    Refresh();
    const auto onEnterLobby = [this](EGameState, EGameState oldState) {
        if (oldState != EGameState::LOADING) Refresh();
    };
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, onEnterLobby});
}

void MissionButton::Refresh() {
    const int firstLevel = GameParameters().ShowAfterLevelIndex;
    Owner().SetActive(GameParameters().EnableDailyMissions && LevelManager().CurrentLevelIndex() >= firstLevel);
}

}  // namespace game
