/*
 * Animates a level's earnings from 0 to the whole amount, rounded down.
 */
#include "framework/services/level_map/UILevelRewardMoney.h"

#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "framework/services/levels/VLevelManager.h"

namespace VeskLib {

using namespace engine;

void UILevelRewardMoney::RefreshMoneyCount() {
    // Otherwise an earlier count would go on writing to the same text.
    StopAllRoutines();
    Run(CountUp(FloorToInt(LevelManager().GetLevelCurrencyAmount(m_currency))));
}

void UILevelRewardMoney::RefreshText(int amount) {
    Owner().GetComponent<Text>()->SetText(fmt::format("+ {}", amount));
}

Routine UILevelRewardMoney::CountUp(int target) {
    RefreshText(0);
    co_yield Seconds(m_delayBeforeCount);
    // The step comes after the test, so the last pass overshoots 1, is clamped and shows the exact
    // target.
    for (float progress = 0; progress <= 1;) {
        progress += Time::Delta() * m_countSpeed;
        // A float can't hold every integer above 16,777,216, hence the double.
        RefreshText(FloorToInt(static_cast<double>(Clamp01(progress)) * target));
        co_yield NextFrame();
    }
}

}  // namespace VeskLib
