#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "framework/parameters/GameParameterReference.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class CornerGradient;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine
namespace Relay {
class MyRewardAdButton;
}
namespace VeskLib {
class CurrencyFXUI;
}

namespace game {

/// A bubble that drifts across the screen and pays a reward for a video. A singleton.
class BubbleRV : public VeskLib::UIBehaviour {
public:
    enum class RewardType { SOFT_CURRENCY, HARD_CURRENCY, TANK, LIFE };
    static constexpr int kComputedAmount = -1;

    struct RewardDefinition {
        engine::Ref<engine::Sprite> Sprite, SmallSprite;
        bool DisplayAmount = false;
        engine::Ref<engine::ParticleSystem> BackgroundFX;  // optional
        VeskLib::GameParameterReference<float> Cooldown, FirstCooldown;
        VeskLib::GameParameterReference<int> LevelRequired;
        engine::Color TopLeft = engine::kWhite, TopRight = engine::kWhite;
        engine::Color BottomLeft = engine::kBlack, BottomRight = engine::kBlack;

        DESCRIBE(RewardDefinition, (), Sprite, SmallSprite, DisplayAmount, BackgroundFX, Cooldown, FirstCooldown,
                 LevelRequired, TopLeft, TopRight, BottomLeft, BottomRight)
    };

    /// `TryShow` and `Hide` of the singleton, if there is one.
    static void Offer(RewardType rewardType, int overrideAmount = kComputedAmount, bool forceShow = false);
    static void Dismiss();

    /// A forced bubble skips the level requirement and the cooldown, but still needs a video and `EnableRVBubble`.
    void TryShow(RewardType rewardType, int overrideAmount = kComputedAmount, bool forceShow = false);
    void Hide();
    void OnClick();
    void OnRewarded();
    void OnRewardFailed() { m_paused = false; }

private:
    void Awake() override;
    void OnShow() override;
    void VisibleUpdate() override;

    engine::Ref<Relay::MyRewardAdButton> m_rewardedAdButton;
    engine::Ref<engine::Object> m_bubble, m_bubbleStart, m_bubbleEnd;
    engine::Ref<engine::Object> m_amountPanel;
    engine::Ref<engine::Text> m_rewardText;
    engine::Ref<engine::Image> m_rewardIcon, m_rewardSmallIcon;
    engine::Ref<engine::CornerGradient> m_cornerGradient;
    engine::Ref<VeskLib::CurrencyFXUI> m_coinUIFX, m_gemUIFX;
    std::vector<RewardDefinition> m_rewardDefinitions;  // by `RewardType`

    RewardType m_rewardType = RewardType::SOFT_CURRENCY;
    engine::Vec3 m_originalScale{1};
    float m_showTime = 0;  // game time
    float m_lastShow = 0;  // real time
    int m_amount = 0;
    int m_showCount = 0;
    bool m_paused = false;
    bool m_rewarded = false;

    DESCRIBE(BubbleRV, (VeskLib::UIBehaviour), m_rewardedAdButton, m_bubble, m_bubbleStart, m_bubbleEnd, m_amountPanel,
             m_rewardText, m_rewardIcon, m_rewardSmallIcon, m_cornerGradient, m_coinUIFX, m_gemUIFX,
             m_rewardDefinitions, OnClick, OnRewarded, OnRewardFailed)
};

}  // namespace game
