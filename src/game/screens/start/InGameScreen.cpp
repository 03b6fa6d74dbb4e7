/*
 * Shows either the level's progress bar or the bonus panel, first from the arena's state when the
 * screen starts, then from the arena's load and exit events.
 */
#include "game/screens/start/InGameScreen.h"

#include "game/Shortcuts.h"
#include "game/world/arena/BonusLevelManager.h"

namespace game {

void InGameScreen::Start() {
    const auto arena = Shortcuts::Get<BonusLevelManager>();
    ShowBonusPanel(arena && arena->IsArenaLoaded());  // the view may first show in the arena
    // Without a manager there are no events to follow, and the progress bar stays.
    if (!arena) return;
    arena->OnBonusLevelLoaded.Add(this, [this](engine::Ref<BonusLevel>) { ShowBonusPanel(true); });
    arena->OnBonusLevelExit.Add(this, [this] { ShowBonusPanel(false); });
}

void InGameScreen::ShowBonusPanel(bool inArena) {
    m_levelProgressBar->SetActive(!inArena);
    m_bonusLevelPanel->SetActive(inArena);
}

}  // namespace game
