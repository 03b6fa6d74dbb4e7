/*
 * Switches its object on or off at the start and again on each entry to the lobby.
 */
#include "game/world/tutorial/HiddenFromBeginners.h"

#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/world/tutorial/FTUEManager.h"

namespace game {

using namespace Shortcuts;

void HiddenFromBeginners::Start() {
    Refresh();
    GameStateManager()->RegisterOnEnterState(VeskLib::EGameState::LOBBY, {this, [this](auto, auto) { Refresh(); }});
}

void HiddenFromBeginners::Refresh() {
    // With the default 4, level index 3 stays hidden until the tutorial's last tag is saved.
    Owner().SetActive(FTUEManager::IsFinished() || LevelManager().CurrentLevelIndex() >= m_untilLevelIndex);
}

}  // namespace game
