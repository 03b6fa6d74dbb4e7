#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class RawImage;
}
namespace VeskLib {
class LevelMapSlot;
}

namespace game {

/// The first of the `slots` level indices that a map shows: `offset` of them reach up to `current`, as far as the
/// world's first and last level allow. Never below 0.
int LevelWindowStart(int current, int worldStart, int worldEnd, int slots, int offset);

/// The lobby's level map: a row of the levels around the current one, between the icons of this world and the next.
class LevelMapUIScrollable : public VeskLib::UIBehaviour {
public:
    void RefreshSlots();

private:
    void Start() override;
    void OnShow() override { RefreshSlots(); }
    int GetStartLevel() const;

    engine::Ref<VeskLib::LevelMapSlot> m_todoSlotTemplate, m_currentSlotTemplate, m_doneSlotTemplate;
    engine::Ref<engine::Object> m_slotLayout;
    engine::Ref<engine::Object> m_currentThemeWidget, m_nextThemeWidget;  // optional
    bool m_hasLevelPassed = false;  // shown after a victory, when the index has already moved on
    int m_offsetIndex = 5;
    engine::Ref<engine::RawImage> m_currentWorldIcon, m_nextWorldIcon;

    DESCRIBE(LevelMapUIScrollable, (VeskLib::UIBehaviour), m_todoSlotTemplate, m_currentSlotTemplate,
             m_doneSlotTemplate, m_slotLayout, m_currentThemeWidget, m_nextThemeWidget, m_hasLevelPassed, m_offsetIndex,
             m_currentWorldIcon, m_nextWorldIcon)
};

}  // namespace game
