/*
 * Fills a circle while the player stands in it and starts the level when it is full. The collider
 * events only set a flag, and Update turns that flag into progress. Entering the lobby state calls
 * Refresh and entering the game state calls Vanish, so the circle comes and goes with those
 * states.
 */
#include "game/world/merchants/StartLevelTrigger.h"

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/screens/start/StartButton.h"
#include "game/world/Visitors.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {

constexpr float kScaleSeconds = 0.3f;

/// Through the start button, which reports the level as it starts it. Before a bonus level the button opens the popup,
/// and starts whichever level is chosen there.
void StartLevel() {
    const Object& buttonView = Get<VeskLib::UIViewManager>()->GetView("StartButton")->Owner();
    StartButton& button = *buttonView.GetComponentInChildren<StartButton>(Search::IncludeInactive);
    if (Get<LevelLogic>()->IsCurrentLevelBonus()) return button.StartLevel();
    button.StartLevelInternal();
}

}  // namespace

void StartLevelTrigger::Start() {
    GameStateManager()->RegisterOnEnterState(EGameState::INGAME, {this, [this](EGameState, EGameState) { Vanish(); }});
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, [this](EGameState, EGameState) { Refresh(); }});
    Refresh();
}

void StartLevelTrigger::Refresh() {
    Owner().SetActive(true);
    m_progress = 0;
    m_progressImage->fillAmount = 0;
    // Indices count from 0, so index 4 reads as level 5.
    m_levelText->SetTextFast("ui_start_level_x", LevelManager().CurrentLevelIndex() + 1);
    // A shrink still running would otherwise end by deactivating the object that was just shown.
    KillTweens(&Owner());
    Tweens::Scale(Owner(), 1, kScaleSeconds).Ease(EasingType::BACK_OUT);
}

void StartLevelTrigger::Vanish() {
    KillTweens(&Owner());
    Tweens::Scale(Owner(), 0, kScaleSeconds).Ease(EasingType::BACK_IN).OnComplete([this] {
        Owner().SetActive(false);
        // Cleared here so that the circle does not fill on its return before the player enters it
        // again.
        m_inTrigger = false;
    });
}

void StartLevelTrigger::Update() {
    const VeskLib::GameStateManager& states = *GameStateManager();
    // Progress stands still as soon as another state is pending.
    if (states.State() != EGameState::LOBBY || states.AboutToEnterState() != EGameState::LOBBY) return;

    const bool wasFull = m_progress >= 1;
    const bool filling = m_inTrigger && !Get<WorldManager>()->WorldToJoin();
    m_progress = MoveTowards(m_progress, filling ? 1 : 0, Time::Delta());
    m_progressImage->fillAmount = m_progress;
    // Fires only on the frame that reaches 1, so staying in the full circle does not start the
    // level again; progress must first fall below 1.
    if (m_progress >= 1 && !wasFull) StartLevel();
}

void StartLevelTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) m_inTrigger = true;
}

void StartLevelTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) m_inTrigger = false;
}

}  // namespace game
