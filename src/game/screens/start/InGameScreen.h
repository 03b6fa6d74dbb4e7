#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Swaps the level's progress bar for the bonus panel while the arena is loaded.
class InGameScreen : public VeskLib::UIBehaviour {
    void Start() override;
    void ShowBonusPanel(bool inArena);

    engine::Ref<engine::Object> m_levelProgressBar;
    engine::Ref<engine::Object> m_bonusLevelPanel;

    DESCRIBE(InGameScreen, (VeskLib::UIBehaviour), m_levelProgressBar, m_bonusLevelPanel)
};

}  // namespace game
