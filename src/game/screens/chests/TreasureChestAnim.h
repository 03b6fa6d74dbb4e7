#pragma once

#include <string>
#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Animator;
class LinearGradient;
class ParticleSystem;
}  // namespace engine

namespace VeskLib {
class UIAnimationPlayer;
}

namespace game {

BOOST_DEFINE_ENUM_CLASS(ETreasureChestFX, COIN_FLOW, GLOW_BALL, UPGOING_TRAIL, INCOMING_TRAIL)

/// The show of a chest screen, on real time: the chest drops and rattles, then the wrapper animator on this object
/// takes over, and its clip's events call the steps. A second touch doubles the speed.
class TreasureChestAnim : public engine::Component {
public:
    /// Clears the stage of the last opening.
    void Clear();
    void StartAnim(bool hasGems);

    void PlaySound(const std::string& sound);
    void OpenChestCap();
    void CheckSwitchGem();
    void ShowRewards();
    void SwitchGradientBackground();
    void PlayFX(ETreasureChestFX treasureChestFX);
    void StopFX(ETreasureChestFX treasureChestFX);

private:
    void Awake() override;
    void Update() override;
    void StartWrapper();
    engine::ParticleSystem& Effect(ETreasureChestFX treasureChestFX) const;

    engine::Ref<engine::Animator> m_chestAnimator, m_wrapperAnimator;
    engine::Ref<engine::ParticleSystem> m_coinFlowFX, m_gemFlowFX, m_ballFX, m_upgoingTrailsFX, m_incomingTrailsFX,
        m_chestDustFX;
    engine::Ref<engine::Object> m_chestTransform;
    engine::Gradient m_effectGradientAfterFlash;
    engine::Ref<engine::LinearGradient> m_backgroundGradient;
    engine::Ref<engine::Object> m_actualUiCanvas, m_rewardPanel;
    engine::Ref<VeskLib::UIAnimationPlayer> m_showRewardAnimation;
    bool m_playShortAnim = false;

    engine::Gradient m_basebackgroundGradient;
    engine::Vec3 m_originalChestScale{1};
    engine::Vec3 m_restPosition{0};
    engine::Sequence m_drop;
    engine::SoundHandle m_openingSound;
    int m_touchCount = 0;
    bool m_hasGems = false;
    bool m_fastForward = false;

    DESCRIBE(TreasureChestAnim, (), m_chestAnimator, m_wrapperAnimator, m_coinFlowFX, m_gemFlowFX, m_ballFX,
             m_upgoingTrailsFX, m_incomingTrailsFX, m_chestDustFX, m_chestTransform, m_effectGradientAfterFlash,
             m_backgroundGradient, m_actualUiCanvas, m_rewardPanel, m_showRewardAnimation, m_playShortAnim, PlaySound,
             OpenChestCap, CheckSwitchGem, ShowRewards, SwitchGradientBackground, PlayFX, StopFX)
};

}  // namespace game
