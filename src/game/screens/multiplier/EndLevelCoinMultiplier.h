#pragma once

#include "game/screens/multiplier/CoinMultiplierOffer.h"

namespace VeskLib {
class TranslateText;
}

namespace game {

/// An offer of the level's coins at a fixed multiplier, to use in place of the gauge. It never shows itself: whoever
/// wants it activates its object and shows its view.
class EndLevelCoinMultiplier : public CoinMultiplierOffer {
public:
    void ClaimReward();

private:
    void Awake() override;
    void OnShow() override;
    void VisibleUpdate() override { RunTimer(); }

    engine::Ref<VeskLib::TranslateText> m_getXText;

    DESCRIBE(EndLevelCoinMultiplier, (CoinMultiplierOffer), m_getXText, ClaimReward)
};

}  // namespace game
