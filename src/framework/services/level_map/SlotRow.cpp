/*
 * Chooses slot templates by comparing indices with the current level, empties a row, and previews
 * themes. The functions keep no state of their own; the current index and the levels come from the
 * level manager on each call.
 */
#include "framework/services/level_map/SlotRow.h"

#include "engine/scene/Object.h"
#include "framework/services/level_map/LevelMapSlot.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/ui/themes/BaseTheme.h"
#include "framework/ui/themes/ThemeHandler.h"

namespace VeskLib::SlotRow {

using namespace engine;

namespace {

void ShowTheme(Object* widget, Ref<BaseLevel> level) {
    // A level without a theme leaves the widget with whatever it showed before.
    if (!widget || !level || !level->LevelTheme()) return;
    for (const Ref<ThemeHandler>& handler : widget->GetComponentsInChildren<ThemeHandler>()) {
        handler->SetManualTheme(level->LevelTheme());
    }
}

}  // namespace

const LevelMapSlot& TemplateFor(const LevelMapTagSettings& templates, int levelIndex, bool hasLevelPassed) {
    const int current = LevelManager().CurrentLevelIndex();
    // With current index 5, level 6 is to do, 4 is done, and 5 depends on `hasLevelPassed`. The
    // chosen template is dereferenced, so it must be set.
    if (levelIndex > current) return *templates.TodoSlotTemplate;
    return levelIndex == current && !hasLevelPassed ? *templates.CurrentSlotTemplate : *templates.DoneSlotTemplate;
}

void Clear(Object& layout) {
    for (Object* old : layout.Children()) {
        old->SetActive(false);
        Destroy(old);
    }
}

void ShowThemes(Object* currentWidget, Object* nextWidget, int startLevel, int slots) {
    const Ref<BaseLevel> first = LevelManager().GetLevelForIndex(startLevel);
    // A missing first level also skips the next widget, but only when there is a current widget.
    if (currentWidget && !first) return;
    ShowTheme(currentWidget, first);
    // A row of 4 from level 4 covers 4 to 7, so this is level 8.
    ShowTheme(nextWidget, LevelManager().GetLevelForIndex(startLevel + slots));
}

}  // namespace VeskLib::SlotRow
