#include "game/screens/inventory/SlotPopup.h"

#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"

namespace game {

using namespace engine;

namespace {
constexpr float kRoomForButtons = 700;
}

void SlotPopup::ShowOver(Object& slot) {
    UIView()->Hide(true);
    SetRoomBelow(kRoomForButtons);
    // This object is inactive while hidden. On the scroll view the steps also end when the player leaves the tab.
    m_opening.Stop();
    m_opening = m_scrollRect->Run(Open(&slot));
}

void SlotPopup::SetRoomBelow(float room) {
    Layout& content = *m_contentPanel->Owner().GetComponent<Layout>();
    content.padding.bottom = room;
    content.Invalidate();
}

Routine SlotPopup::Open(Ref<Object> slot) {
    co_yield NextFrame();
    if (slot) ScrollTo(*slot);
    co_yield NextFrame();
    if (!slot) co_return;
    Fill();
    LayOver(*slot);
    UIView()->Show();
}

void SlotPopup::ScrollTo(const Object& slot) {
    Object& view = m_scrollRect->Owner();
    const float depth =
        view.InverseTransformPoint(m_contentPanel->Position()).y - view.InverseTransformPoint(slot.Position()).y;
    m_scrollRect->velocity = Vec2(0);
    m_contentPanel->SetAnchoredPosition({0, std::max(0.0f, depth - RectTransform::Of(view).Size().y * m_scrollRatio)});
}

void SlotPopup::LayOver(Object& slot) {
    const Vec2 size = RectTransform::Of(slot).Size() * m_slotScale;
    RectTransform::Of(SlotCopy()).SetSize(size);
    RectTransform& frame = RectTransform::Of(Owner());
    frame.SetSize(size + (m_layout->padding.left + m_layout->padding.right));
    // The frame hangs from its top edge, and grows downwards by its buttons.
    const float rise = (size.y / 2 + m_layout->padding.top) * slot.WorldScale().y;
    Owner().SetPosition(slot.Position() + kUp * rise);
}

}  // namespace game
