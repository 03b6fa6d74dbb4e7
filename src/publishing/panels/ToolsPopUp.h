#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/TextField.h"

namespace Relay {

/// The testers' panel: money, the level, unlocks, and an ad switch that takes effect when the panel closes.
class ToolsPopUp : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
    void ShowAdState();

    engine::Ref<engine::Button> _btnAd, _btnGold, _btnDiamond, _btnLevel, _unlockAllWeapon;
    engine::Ref<engine::Text> _textAd;
    engine::Ref<engine::TextField> _textGold, _textDiamond, _textLevel;

    bool m_adsOn = true;
    bool m_adsToggled = false;

    DESCRIBE(ToolsPopUp, (), _btnAd, _btnGold, _btnDiamond, _btnLevel, _unlockAllWeapon, _textAd, _textGold,
             _textDiamond, _textLevel)
};

}  // namespace Relay
