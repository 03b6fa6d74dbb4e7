#pragma once

#include <functional>
#include <string>

#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/drone/DroneModuleType.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine
namespace VeskLib {
class TranslateText;
}

namespace game {

class DroneModuleReward;

/// A module's way to its next level, as a gauge that fills while cards are granted one by one, on real time.
class DroneProgressBarWidget : public VeskLib::UIBehaviour {
public:
    /// Grants nothing yet.
    void Setup(DroneModuleReward* reward, int quantity);
    /// Grants a card every `delay` seconds, and calls back a moment after the last. Should the widget be switched off
    /// or the game be left before then, the rest is granted and the call made at once.
    void Play(int quantity, float delay, std::function<void()> callback = {});

private:
    void Start() override;
    void OnDisable() override;
    void OnShow() override;
    void VisibleUpdate() override;

    engine::Routine GrantCards(float delay);
    void Finish();
    void Refresh();
    void OnModuleLevelChange(EDroneModuleType type, int level);

    engine::Ref<engine::ParticleSystem> m_upgradeFX;
    engine::Ref<VeskLib::TranslateText> m_gaugeText;
    engine::Ref<engine::Image> m_gaugeMask;
    engine::Ref<engine::Text> m_countText;
    std::string m_levelUpSound;
    std::string m_gaugeFillSound;
    engine::Ref<engine::Object> m_progressBar;

    engine::Ref<DroneModuleReward> m_currentDroneModuleReward;
    EDroneModuleType m_currentDroneModuleType = EDroneModuleType::RIFLE;
    float m_gaugeVelocity = 0;
    float m_targetFill = 0;
    engine::RoutineHandle m_granting;
    int m_cardsOwed = 0;
    std::function<void()> m_onGranted;

    DESCRIBE(DroneProgressBarWidget, (VeskLib::UIBehaviour), m_upgradeFX, m_gaugeText, m_gaugeMask, m_countText,
             m_levelUpSound, m_gaugeFillSound, m_progressBar)
};

}  // namespace game
