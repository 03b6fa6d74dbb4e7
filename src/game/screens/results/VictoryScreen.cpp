/*
 * Runs the won-level view on two delays counted from the same start: one for the timed
 * interstitial, one for the button that leads on to the lobby.
 */
#include "game/screens/results/VictoryScreen.h"

#include "engine/base/Time.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/screens/results/LevelReport.h"
#include "publishing/ads/AdNames.h"

namespace game {

using namespace Shortcuts;
using Relay::AD::AdNames::game_win;

void VictoryScreen::OnShow() {
    m_goonBtn->SetActive(false);
    Get<VeskLib::UIViewManager>()->HideView("IngameScreen");
    m_shownTime = engine::Time::Now();
    m_isHidden = false;
    m_showedPlaque = false;
    ReportLevelResult(LevelManager().CurrentLevelIndex(), true);  // the index has moved on already
}

void VictoryScreen::Update() {
    if (m_isHidden) return;
    const float shownFor = engine::Time::Now() - m_shownTime;
    // The exchange is evaluated only once the delay has passed, so the flag flips on the frame
    // that opens the interstitial.
    if (shownFor > kTimedPlaqueDelay && !std::exchange(m_showedPlaque, true)) OpenTimedPlaque(game_win);
    if (shownFor > m_hideDelay) {
        // This stops both timers, so `m_hideDelay` must not be shorter than `kTimedPlaqueDelay` if
        // the interstitial is to get its turn.
        m_isHidden = true;
        m_goonBtn->SetActive(true);
    }
}

void VictoryScreen::GoToLobby() {
    OpenLeavingPlaque(game_win);
    GameStateManager()->SetState(VeskLib::EGameState::LOBBY);
}

}  // namespace game
