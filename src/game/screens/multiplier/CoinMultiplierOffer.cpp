/*
 * Works out and shows the extra coins, and runs the countdown that subclasses start by setting
 * m_disappearTimer and drive from VisibleUpdate.
 */
#include "game/screens/multiplier/CoinMultiplierOffer.h"

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

int CoinMultiplierOffer::LevelBonus(float multiplier) {
    const auto coins = static_cast<float>(Get<LevelLogic>()->LastLevelCoinAmount());
    // One is taken off because the multiplier's reward is only the addition: 50 coins at 3, in a
    // world that multiplies by 2, give 200.
    return RoundToInt((multiplier - 1) * coins * Get<WorldManager>()->GetCoinMultiplier());
}

void CoinMultiplierOffer::SetCoinReward(int coins) {
    m_coinReward = coins;
    m_coinText->SetText(fmt::format("+{}", coins));
}

void CoinMultiplierOffer::RunTimer() {
    const float share = m_disappearTimer / GameParameters().EndLevelCoinMultiplierDuration;
    m_timerImage->fillAmount = share;
    m_timerImage->color = m_timerColorGradient.Evaluate(share);
    // The test comes before the subtraction, so the view hides on the update after the one that
    // took the timer below zero.
    if (m_disappearTimer < 0) return UIView()->Hide();
    m_disappearTimer -= Time::Delta();
}

}  // namespace game
