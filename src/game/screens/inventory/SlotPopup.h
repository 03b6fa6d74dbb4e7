#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class RectTransform;
class ScrollView;
class VerticalLayout;
}  // namespace engine

namespace game {

/// A view laid over the tapped slot of a grid: a larger copy of the slot, above the buttons for its item.
/// It scrolls the slot up first, so that there is room for them. It lives in the scrolled content.
class SlotPopup : public VeskLib::UIBehaviour {
protected:
    /// Takes two frames. Of several calls in that time, the last decides.
    void ShowOver(engine::Object& slot);
    /// The copy of the slot that is in use.
    virtual engine::Object& SlotCopy() = 0;
    /// Sets the copy and the buttons up for the item.
    virtual void Fill() = 0;
    /// The empty space below the last row, in canvas units.
    void SetRoomBelow(float room);

private:
    engine::Routine Open(engine::Ref<engine::Object> slot);
    void ScrollTo(const engine::Object& slot);
    void LayOver(engine::Object& slot);

    engine::Ref<engine::VerticalLayout> m_layout;
    float m_slotScale = 1.1f;
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::RectTransform> m_contentPanel;
    float m_scrollRatio = 0;  // where the slot's middle comes to lie, as a share of the scroll view's height

    engine::RoutineHandle m_opening;

    DESCRIBE(SlotPopup, (VeskLib::UIBehaviour), m_layout, m_slotScale, m_scrollRect, m_contentPanel, m_scrollRatio)
};

}  // namespace game
