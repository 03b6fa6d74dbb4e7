/*
 * Ties a view to the floor circle: stepping in shows it, and stepping off, starting a level or
 * losing the game hides it.
 */
#include "game/world/upgrades/UpgradeTrigger.h"

#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"

namespace game {
using namespace Shortcuts;

namespace {

constexpr int kLastTutorialLevel = 3;
// Has to match `FTUETag::kBoughtUpgrade`, or the exit would wait for a tag that is never saved.
constexpr const char* kFirstUpgradeTag = "BoughtUpgrade";

}  // namespace

void UpgradeTrigger::Awake() {
    FloorCircle::Awake();
    GameStateManager()->RegisterOnEnterState(VeskLib::EGameState::GAMEOVER,
                                             {this, [this](auto, auto) { HideScreen(); }});
}

void UpgradeTrigger::OnGameStart() {
    FloorCircle::OnGameStart();
    // The base has just disabled the circle, so no exit would close the view later.
    HideScreen();
}

void UpgradeTrigger::OnPlayerEnter() {
    Get<VeskLib::UIViewManager>()->ShowView(m_upgradeScreenName);
}

void UpgradeTrigger::OnPlayerExit() {
    const bool hasUpgraded = std::ranges::count(SaveData().FTUETags, kFirstUpgradeTag) > 0;
    if (hasUpgraded || LevelManager().CurrentLevelIndex() > kLastTutorialLevel) HideScreen();
}

void UpgradeTrigger::HideScreen() {
    Get<VeskLib::UIViewManager>()->HideView(m_upgradeScreenName);
}

}  // namespace game
