#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Reports a lost level, and offers its one revive or the way back to the lobby.
class GameOverScreen : public VeskLib::UIBehaviour {
public:
    void Revive();
    void GoToLobby();

private:
    void OnShow() override;
    void Update() override;

    engine::Ref<engine::Object> m_revivePanel;
    engine::Ref<engine::Object> m_cantRevivePanel;
    float m_shownTime = 0;
    bool m_isHidden = true;  // the timer is idle

    DESCRIBE(GameOverScreen, (VeskLib::UIBehaviour), m_revivePanel, m_cantRevivePanel, Revive, GoToLobby)
};

}  // namespace game
