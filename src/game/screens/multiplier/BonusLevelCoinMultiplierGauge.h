#pragma once

#include "game/screens/multiplier/EndLevelCoinMultiplierGauge.h"

namespace game {

/// The gauge on the arena's recap. It multiplies the coins earned there, and comes and goes with the view it is in.
class BonusLevelCoinMultiplierGauge : public EndLevelCoinMultiplierGauge {
public:
    void ClaimReward() override;
    int GetCoinReward(float sectorMultiplier) const override;

private:
    void Awake() override {}     // the end of a level doesn't concern it
    void OnHidden() override {}  // it stays active for the next recap

    DESCRIBE(BonusLevelCoinMultiplierGauge, (EndLevelCoinMultiplierGauge))
};

}  // namespace game
