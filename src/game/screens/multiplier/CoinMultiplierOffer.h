#pragma once

#include "engine/base/Curve.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Base of the offers to multiply what a level paid: the extra coins, and a timer that hides the view.
class CoinMultiplierOffer : public VeskLib::UIBehaviour {
protected:
    /// What the multiplier adds to the coins of the level last played.
    static int LevelBonus(float multiplier);

    void SetCoinReward(int coins);
    /// Shows the time left, and spends this frame's.
    void RunTimer();

    engine::Ref<engine::Text> m_coinText;
    engine::Ref<engine::Image> m_timerImage;
    engine::Gradient m_timerColorGradient;  // by the share of the time that is left

    float m_disappearTimer = 0;  // seconds of game time left
    int m_coinReward = 0;

    DESCRIBE(CoinMultiplierOffer, (VeskLib::UIBehaviour), m_coinText, m_timerImage, m_timerColorGradient)
};

}  // namespace game
