/*
 * Writes the current level's number, either through the translation or as a bare number.
 */
#include "framework/services/level_map/LevelText.h"

#include "engine/canvas/Text.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/ui/localisation/TranslateText.h"

namespace VeskLib {

void LevelText::UpdateText() {
    // With index 4 this gives 5; an offset of -1 gives 4, the level just won.
    const int number = LevelManager().CurrentLevelIndex() + m_offset + 1;
    TranslateText& binding = *Owner().GetComponent<TranslateText>();
    binding.SetEnabled(m_displayPrefix);
    if (m_displayPrefix) {
        binding.SetTextFast("ui_level", number);
    } else {
        binding.TextComponent()->SetText(std::to_string(number));
    }
}

}  // namespace VeskLib
