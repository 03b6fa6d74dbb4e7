/*
 * Drives one item's cell: Init binds the item and draws it, and later calls reread the inventory
 * to choose between icon and lock. The locked state is a cached copy, so a newly unlocked item
 * shows, and reacts to a tap, only after RefreshSlot, OnShow or Reveal has run.
 */
#include "framework/services/shop/ShopUIItemSlot.h"

#include "engine/canvas/Image.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/ui/preview/UI3DImage.h"

namespace VeskLib {

using namespace engine;

namespace {

constexpr float kFirstPopDelay = 0.4f;
constexpr float kPopStagger = 0.1f;
constexpr float kFlashSeconds = 0.2f;  // each way

}  // namespace

void ShopUIItemSlot::Init(Ref<GItem> item, int animationOrder) {
    m_item = item;
    m_animationOrder = animationOrder;
    OnItemSet(*item);
    RefreshSlot();
}

void ShopUIItemSlot::RefreshSlot() {
    m_unlockedItem = Inventory().HasItem(m_item);
    m_itemIconObject->SetActive(m_unlockedItem);
    m_lockedIcon->Owner().SetActive(!m_unlockedItem);
}

void ShopUIItemSlot::OnShow() {
    if (m_animate) {
        // The delay grows with the order: a slot of order 3 starts after 0.4 + 0.1 * 3 = 0.7
        // seconds.
        m_punches.Scale(Owner(), kZero, kOne, 0.2f)
            .Delay(kFirstPopDelay + kPopStagger * static_cast<float>(m_animationOrder))
            .Ease(EasingType::BACK_OUT);
    }
    RefreshSlot();
}

void ShopUIItemSlot::OnClick() {
    m_punches.Punch(Owner(), 0.3f);
    // A locked slot still answers with the punch above, but its item is not used.
    if (m_unlockedItem) m_item->Use(1);
}

void ShopUIItemSlot::Flash(std::function<void()> highlightComplete) {
    KillTweens(m_highlightImage);
    // The fade back starts before the callback, so a slot flashed from the callback lights up
    // while this one dims.
    Tweens::Fade(*m_highlightImage, 1, kFlashSeconds).OnComplete([image = m_highlightImage, highlightComplete] {
        Tweens::Fade(*image, 0, kFlashSeconds);
        if (highlightComplete) highlightComplete();
    });
}

void ShopUIItemSlot::Reveal() {
    m_punches.Scale(Owner(), kZero, kOne, 0.3f).Ease(EasingType::BACK_OUT);
    RefreshSlot();
}

void ShopUIItemSlot3D::OnItemSet(const GItem& item) {
    m_ui3DImage->ChangePreviewObject(item.PreviewObject, m_previewInfoKey);
}

void ShopUIItemSlotSprite::OnItemSet(const GItem& item) {
    m_iconImage->sprite = item.Icon;
}

}  // namespace VeskLib
