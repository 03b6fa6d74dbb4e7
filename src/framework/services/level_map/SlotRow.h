#pragma once

#include "framework/services/level_map/LevelMapSettings.h"

namespace engine {
class Object;
}

/// What every kind of level map does to its row of slots.
namespace VeskLib::SlotRow {

/// The to-do, current or done template for that level. With `hasLevelPassed` the current level counts as done.
const LevelMapSlot& TemplateFor(const LevelMapTagSettings& templates, int levelIndex, bool hasLevelPassed);

/// Destroys the children, which leave the layout at once.
void Clear(engine::Object& layout);

/// Gives the handlers under two optional widgets the themes of a row's first level and of the level after its last.
void ShowThemes(engine::Object* currentWidget, engine::Object* nextWidget, int startLevel, int slots);

}  // namespace VeskLib::SlotRow
