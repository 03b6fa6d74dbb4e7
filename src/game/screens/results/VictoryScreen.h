#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Reports a won level and, after a moment, offers the way back to the lobby.
class VictoryScreen : public VeskLib::UIBehaviour {
public:
    void GoToLobby();

private:
    void OnShow() override;
    void Update() override;

    float m_hideDelay = 0;  // seconds until the button shows
    engine::Ref<engine::Object> m_goonBtn;
    float m_shownTime = 0;
    bool m_isHidden = true;  // the timers are idle
    bool m_showedPlaque = false;

    DESCRIBE(VictoryScreen, (VeskLib::UIBehaviour), m_hideDelay, m_goonBtn, GoToLobby)
};

}  // namespace game
