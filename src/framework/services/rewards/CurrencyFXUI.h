#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
class Text;
}  // namespace engine

namespace VeskLib {

class GCurrency;
class UIView;

/// Pays a reward: coins burst from this object and fly to their currency's counter, and a share is credited as each
/// burst is due there. The credit follows the real clock, not the particles, so it arrives whether or not they show.
class CurrencyFXUI : public engine::Component {
public:
    /// `onEnd` runs once all is paid and the coins have landed, or early when the player leaves the game.
    /// It runs even if this effect is gone by then.
    void Play(int coinToGive, bool displayText = true, std::function<void()> onEnd = {}, int cycleCount = 10,
              int particlePerCycle = 1, float speedFactor = 1);

    /// Without one, the coins fly to the counter that was shown last.
    engine::Ref<engine::Object> PosToReach() const { return m_posToReach; }
    void SetPosToReach(engine::Ref<engine::Object> target);

private:
    friend class RewardPayouts;

    void Awake() override;
    void LateUpdate() override;
    void ShowLabel(int amount);
    void ShowLanding();
    bool HasParticles() const;
    void FindCounter();
    void Steer();
    engine::ParticleSystem& System();

    engine::Ref<engine::ParticleSystem> m_system;
    engine::Ref<engine::Object> m_posToReach;
    engine::EasingType m_easingType = engine::EasingType::LINEAR;
    float m_startLifetime = 0;  // the fraction of its life after which a particle heads for the target
    std::string m_sound;
    std::string m_spawnSound;
    engine::Ref<engine::Text> m_textCoin;
    engine::Ref<engine::CanvasGroup> m_textGroup;
    engine::Ref<GCurrency> m_currency;
    bool m_preventScaleWidget = false;
    engine::Ref<UIView> m_uiView;

    int m_lastParticleAmount = 0;
    engine::Vec3 m_originalScale = engine::kOne;
    engine::Sequence m_textSequence;

    DESCRIBE(CurrencyFXUI, (), m_system, m_posToReach, m_easingType, m_startLifetime, m_sound, m_spawnSound, m_textCoin,
             m_textGroup, m_currency, m_preventScaleWidget, m_uiView)
};

}  // namespace VeskLib
