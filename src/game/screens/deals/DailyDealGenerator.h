#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {
class TranslateText;
}

namespace game {

class DailyDealSlot;

/// Shows today's deals and the time until the next, which are drawn at the first look after midnight.
class DailyDealGenerator : public VeskLib::UIBehaviour {
    void OnShow() override;
    void VisibleUpdate() override;
    void DrawIfDue();
    void RefreshSlotUI();
    void RefreshTimerText();

    engine::Ref<engine::Object> m_slotContainer;
    engine::Ref<DailyDealSlot> m_dealSlotTemplate;
    engine::Ref<VeskLib::TranslateText> m_resetTimeText;

    std::vector<engine::Ref<DailyDealSlot>> m_slots;
    bool m_isUIDirty = true;
    float m_lastTimerUpdate = 0;  // real time

    DESCRIBE(DailyDealGenerator, (VeskLib::UIBehaviour), m_slotContainer, m_dealSlotTemplate, m_resetTimeText)
};

}  // namespace game
