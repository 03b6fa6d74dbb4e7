/*
 * Pays the arena's extra coins: the reward is what the sector's multiplier adds to EarnedCoins, so
 * 100 coins at 3 give 200, and a claim plays the currency effect only for a positive amount.
 */
#include "game/screens/multiplier/BonusLevelCoinMultiplierGauge.h"

#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/ui/buttons/UIButton.h"
#include "game/Shortcuts.h"
#include "game/world/arena/BonusLevelManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void BonusLevelCoinMultiplierGauge::ClaimReward() {
    m_rvButton->SetInteractable(false);
    if (m_coinReward > 0) m_currencyFXUI->Play(m_coinReward);
}

int BonusLevelCoinMultiplierGauge::GetCoinReward(float sectorMultiplier) const {
    return RoundToInt((sectorMultiplier - 1) * static_cast<float>(Get<BonusLevelManager>()->EarnedCoins()));
}

}  // namespace game
