#pragma once

#include "engine/canvas/Button.h"

// Components that show or hide things by the channel's switches.
namespace Relay {

/// Shows a video icon unless the remote switch forbids it.
class AuditSwitch : public engine::Component {
    void OnEnable() override;

    engine::Ref<engine::Object> adImg;

    DESCRIBE(AuditSwitch, (), adImg)
};

/// Shows a video icon, or a worded label in its place on the channel that forbids the icon (`isOppoChanel`).
class AuditSwitchRVdock : public engine::Component {
    void OnEnable() override;

    engine::Ref<engine::Object> adBg, adImg, adText;

    DESCRIBE(AuditSwitchRVdock, (), adBg, adImg, adText)
};

/// The more-games button, which shows only with `isOppoChanel`.
class MoreGame : public engine::Component {
public:
    static void OpenPage();

private:
    void Awake() override { ShowOnOppo(); }
    void Start() override { ShowOnOppo(); }
    void OnEnable() override { _moreGame->onClick.Add(this, OpenPage); }
    void OnDisable() override;
    void ShowOnOppo();

    engine::Ref<engine::Button> _moreGame;

    DESCRIBE(MoreGame, (), _moreGame)
};

/// Shows the cross-promotion object where the channel has that ad.
class HuTuiManager : public engine::Component {
    void Start() override;

    engine::Ref<engine::Object> hutuiGo;

    DESCRIBE(HuTuiManager, (), hutuiGo)
};

}  // namespace Relay
