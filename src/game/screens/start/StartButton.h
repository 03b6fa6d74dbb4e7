#pragma once

#include "engine/base/Color.h"
#include "framework/ui/views/UIBehaviour.h"
#include "framework/ui/views/UIViewName.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
}  // namespace engine
namespace VeskLib {
class UIAnimationPlayer;
}

namespace game {

/// The lobby's start button, whose icon and colour tell what kind of level comes next. A singleton.
class StartButton : public VeskLib::UIBehaviour {
public:
    /// Before a bonus level this only opens the popup that lets the player choose.
    void StartLevel();
    /// After an interstitial, if those are switched on.
    void StartRegularLevel();
    /// Does nothing while a level runs.
    void StartLevelInternal();

private:
    void Awake() override;
    void OnShow() override;
    void OnFullyShown() override;
    void OnHiding() override;

    engine::Ref<engine::ParticleSystem> m_startOutlines;
    engine::Ref<VeskLib::UIAnimationPlayer> m_bouncePlayer;
    engine::Ref<engine::Image> m_icon, m_background;
    VeskLib::UIViewName m_bonusLevelPopup;
    engine::Ref<engine::Sprite> m_defaultIconSprite;
    engine::Color m_defaultColor;

    DESCRIBE(StartButton, (VeskLib::UIBehaviour), m_startOutlines, m_bouncePlayer, m_icon, m_background,
             m_bonusLevelPopup, StartLevel)
};

}  // namespace game
