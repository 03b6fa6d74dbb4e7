/*
 * Chooses which of the lobby's buttons show. OnShow asks the world manager for a world to join: if
 * there is one, the next world button takes the place of the start and repair buttons, and
 * otherwise the repair button comes back. When a new world loads, the start button replaces the
 * next world button again.
 */
#include "game/screens/start/TitleScreen.h"

#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace Shortcuts;
using VeskLib::UIViewManager;

namespace {

// Compared with an index that counts from 0, so the map first shows on the third level.
constexpr int kFirstLevelWithMap = 2;
constexpr const char* kStartButton = "StartButton";
constexpr const char* kNextWorldButton = "NextWorldButton";
constexpr const char* kRepairButton = "RepairButton";

}  // namespace

void TitleScreen::Awake() {
    InitSingleton(this);
}

void TitleScreen::Start() {
    const auto onNewWorld = [](engine::Ref<WorldLevel>) {
        Get<UIViewManager>()->HideView(kNextWorldButton);
        Get<UIViewManager>()->ShowView(kStartButton);
    };
    Get<WorldManager>()->OnLoadNewWorld.Add({this, onNewWorld});
}

void TitleScreen::OnShow() {
    const int levelIndex = LevelManager().CurrentLevelIndex();
    m_levelMap->SetActive(levelIndex >= kFirstLevelWithMap);

    UIViewManager& views = *Get<UIViewManager>();
    WorldManager& worlds = *Get<WorldManager>();
    if (const engine::Ref<WorldDefinition> next = worlds.WorldToJoin()) {
        worlds.AboutToJoinWorld = next;
        views.HideView(kRepairButton, true);
        views.HideView(kStartButton);
        views.ShowView(kNextWorldButton);
    } else {
        views.HideView(kNextWorldButton, true);
        views.ShowView(kRepairButton);
    }
}

}  // namespace game
