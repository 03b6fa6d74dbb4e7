/*
 * Runs the lost-level view from its showing to one of two exits, a revive or the lobby.
 * `m_isHidden` arms the interstitial's timer when the view shows, and both exits set it so that
 * the timer cannot fire after them.
 */
#include "game/screens/results/GameOverScreen.h"

#include "engine/base/Time.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/screens/results/LevelReport.h"
#include "game/world/level/Interstitials.h"
#include "game/world/level/LevelLogic.h"
#include "publishing/ads/AdNames.h"
#include "publishing/edition/GameCtrl.h"

namespace game {

using namespace Shortcuts;
using Relay::AD::AdNames::restart_game;
using VeskLib::EGameState;

void GameOverScreen::OnShow() {
    const bool canRevive = Get<LevelLogic>()->CanRevive();
    m_revivePanel->SetActive(canRevive);
    m_cantRevivePanel->SetActive(!canRevive);
    m_isHidden = false;
    m_shownTime = engine::Time::Now();
    // The index still points at the lost level and counts from 0, so index 4 is reported as level
    // 5.
    ReportLevelResult(LevelManager().CurrentLevelIndex() + 1, false);
}

void GameOverScreen::Update() {
    if (m_isHidden || engine::Time::Now() - m_shownTime <= kTimedPlaqueDelay) return;
    // Set before the interstitial opens, so it opens once per showing.
    m_isHidden = true;
    OpenTimedPlaque(restart_game);
}

void GameOverScreen::Revive() {
    m_isHidden = true;
    Relay::GameCtrl::Flags().revice = true;
    Get<PlayerController>()->Revive();
    GameStateManager()->SetState(EGameState::INGAME);
}

void GameOverScreen::GoToLobby() {
    m_isHidden = true;
    OpenLeavingPlaque(restart_game);
    const auto leave = [] { GameStateManager()->SetState(EGameState::LOBBY); };
    // `leave` captures nothing, so it does not depend on this screen when the interstitial runs
    // it.
    AreLevelInterstitialsDue() ? PlayLevelInterstitial(leave) : leave();
}

}  // namespace game
