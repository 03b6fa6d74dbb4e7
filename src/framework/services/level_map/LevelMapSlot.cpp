/*
 * Keeps a slot's level index and shows it as a number counted from 1.
 */
#include "framework/services/level_map/LevelMapSlot.h"

#include "engine/canvas/Text.h"
#include "framework/services/level_map/LevelMapSettings.h"
#include "framework/services/levels/VLevelManager.h"

namespace VeskLib {

void LevelMapSlot::RefreshSlot(int levelIndex) {
    m_levelIndex = levelIndex;
    // The index is stored before this exit, so `IsCurrentLevel` works even for a slot without
    // text.
    if (!m_text || !LevelManager().GetLevelForIndex(levelIndex)) return;
    m_text->SetText(Get<LevelMapSettings>()->HideLevelText ? "" : std::to_string(levelIndex + 1));
}

bool LevelMapSlot::IsCurrentLevel() const {
    return m_levelIndex == LevelManager().CurrentLevelIndex();
}

}  // namespace VeskLib
