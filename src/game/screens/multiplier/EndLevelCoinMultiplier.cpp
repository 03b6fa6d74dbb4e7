/*
 * Starts the countdown and fixes the reward each time the view is shown, and on a claim adds that
 * same amount straight to the inventory.
 */
#include "game/screens/multiplier/EndLevelCoinMultiplier.h"

#include "engine/scene/Object.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/world/hub/GameLogic.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void EndLevelCoinMultiplier::Awake() {
    const auto onExit = [this](auto, auto) {
        // Awake leaves the object inactive, and unless someone has activated it since, there is no
        // view to hide on leaving the lobby.
        if (Owner().IsActive()) UIView()->Hide();
    };
    GameStateManager()->RegisterOnExitState(VeskLib::EGameState::LOBBY, {this, onExit});
    m_getXText->SetTextFast("ui_get_x", GameParameters().EndLevelCoinMultiplier.Value());
    Owner().SetActive(false);
}

void EndLevelCoinMultiplier::OnShow() {
    m_disappearTimer = GameParameters().EndLevelCoinMultiplierDuration;
    SetCoinReward(LevelBonus(GameParameters().EndLevelCoinMultiplier));
}

void EndLevelCoinMultiplier::ClaimReward() {
    Get<GameLogic>()->EnableGlobalCoinMagnetThisLevel();
    Inventory().AddMoney(MainCurrency(), static_cast<float>(m_coinReward));
    UIView()->Hide(true);
}

}  // namespace game
