#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Image;
}

namespace VeskLib {

class LevelMapSlot;

/// The page of levels that the player is on, with a progress bar and previews of this page's theme and the next's.
class LevelMapUI : public UIBehaviour {
public:
    void RefreshSlots();

private:
    void Awake() override { CreateSlots(); }
    void Start() override { UpdateProgressAndThemes(); }
    void OnShow() override { RefreshSlots(); }

    int StartLevel() const;
    const LevelMapSlot& TemplateFor(int levelIndex) const;
    void CreateSlots();
    void UpdateProgressAndThemes();
    void UpdateProgressBar();

    engine::Ref<VeskLib::UIView> m_parentView;
    engine::Ref<LevelMapSlot> m_todoSlotTemplate;
    engine::Ref<LevelMapSlot> m_currentSlotTemplate;
    engine::Ref<LevelMapSlot> m_doneSlotTemplate;
    engine::Ref<engine::Object> m_spacerTemplate;
    engine::Ref<engine::Object> m_slotLayout;
    engine::Ref<engine::Image> m_progressBar;
    engine::Ref<engine::Object> m_currentThemeWidget;
    engine::Ref<engine::Object> m_nextThemeWidget;
    bool m_hasLevelPassed = false;  // shown after a victory, when the index has already moved on

    std::vector<engine::Ref<LevelMapSlot>> m_levelSlots;

    DESCRIBE(LevelMapUI, (), m_parentView, m_todoSlotTemplate, m_currentSlotTemplate, m_doneSlotTemplate,
             m_spacerTemplate, m_slotLayout, m_progressBar, m_currentThemeWidget, m_nextThemeWidget, m_hasLevelPassed)
};

}  // namespace VeskLib
