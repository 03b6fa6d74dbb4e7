/*
 * Builds one page of level slots and derives the progress bar and theme previews from it.
 * `CreateSlots` fills `m_levelSlots`, which `UpdateProgressBar` searches for the current level, so
 * the slots have to exist before the bar is updated. `RefreshSlots` keeps that order, and clears
 * the old row first.
 */
#include "framework/services/level_map/LevelMapUI.h"

#include "engine/canvas/Image.h"
#include "framework/services/level_map/LevelMapSettings.h"
#include "framework/services/level_map/LevelMapSlot.h"
#include "framework/services/level_map/SlotRow.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

using namespace engine;

namespace {

int PageSize() {
    // At least 1, because `StartLevel` divides by it.
    return std::max(Get<LevelMapSettings>()->LevelCount, 1);
}

}  // namespace

int LevelMapUI::StartLevel() const {
    // Integer division rounds down to the page's first level. With pages of 4 and index 8, a
    // victory screen steps back to 7 and starts at 4; otherwise the page starts at 8.
    return std::max(LevelManager().CurrentLevelIndex() - (m_hasLevelPassed ? 1 : 0), 0) / PageSize() * PageSize();
}

const LevelMapSlot& LevelMapUI::TemplateFor(int levelIndex) const {
    const Ref<BaseLevel> level = LevelManager().GetLevelForIndex(levelIndex);
    // Settings for the tag replace this map's own three templates as a set; single templates are
    // not mixed.
    const LevelMapTagSettings* tagged =
        level ? Get<LevelMapSettings>()->TagDictionnary.Find(level->LevelTag()) : nullptr;
    const LevelMapTagSettings own{m_todoSlotTemplate, m_currentSlotTemplate, m_doneSlotTemplate};
    return SlotRow::TemplateFor(tagged ? *tagged : own, levelIndex, m_hasLevelPassed);
}

void LevelMapUI::CreateSlots() {
    for (int i = 0; i < PageSize(); ++i) {
        if (i > 0 && m_spacerTemplate) Instantiate(*m_spacerTemplate, m_slotLayout);
        LevelMapSlot& slot = Instantiate(TemplateFor(StartLevel() + i), m_slotLayout);
        slot.RefreshSlot(StartLevel() + i);
        m_levelSlots.emplace_back(&slot);
    }
}

void LevelMapUI::RefreshSlots() {
    SlotRow::Clear(*m_slotLayout);
    m_levelSlots.clear();
    CreateSlots();
    UpdateProgressAndThemes();
}

void LevelMapUI::UpdateProgressAndThemes() {
    if (m_progressBar) UpdateProgressBar();
    SlotRow::ShowThemes(m_currentThemeWidget, m_nextThemeWidget, StartLevel(), PageSize());
}

void LevelMapUI::UpdateProgressBar() {
    const auto current = std::ranges::find_if(m_levelSlots, [](const auto& slot) { return slot->IsCurrentLevel(); });
    // After a victory on a page's last level, the current index lies on the next page, so no slot
    // matches and the bar is full.
    if (current == m_levelSlots.end()) {
        if (m_hasLevelPassed) m_progressBar->fillAmount = 1;
        return;
    }
    // A view that is scaling in from nothing can't be measured.
    Object& view = m_parentView->Owner();
    const Vec3 scale = view.LocalScale();
    view.SetLocalScale(kOne);
    RectTransform& bar = m_progressBar->Transform();
    bar.RebuildLayout();
    const float x = bar.Owner().InverseTransformPoint((*current)->Position()).x;
    // The slot's x in the bar's own space becomes the fill: 100 on a bar 400 wide gives 0.25.
    m_progressBar->fillAmount = InverseLerp(0, bar.Size().x, x);
    view.SetLocalScale(scale);
}

}  // namespace VeskLib
