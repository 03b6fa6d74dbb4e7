#pragma once

#include "framework/services/items/GItem.h"
#include "framework/services/shop/ShopPunches.h"

namespace engine {
class Image;
}

namespace VeskLib {

class UI3DImage;

/// One item of a shop page: locked until the inventory holds it, and used by a tap afterwards.
class ShopUIItemSlot : public engine::Component {
public:
    /// Slots of a lower `animationOrder` pop up earlier.
    void Init(engine::Ref<GItem> item, int animationOrder);
    void RefreshSlot();
    void OnShow();
    void OnClick();
    /// `highlightComplete` is called at the flash's peak.
    void Flash(std::function<void()> highlightComplete);
    /// Pops up unlocked.
    void Reveal();

    engine::Ref<GItem> Item() const { return m_item; }
    bool UnlockedItem() const { return m_unlockedItem; }

protected:
    virtual void OnItemSet(const GItem&) {}

private:
    engine::Ref<engine::Image> m_backgroundImage;
    engine::Ref<engine::Image> m_lockedIcon;
    engine::Ref<engine::Object> m_itemIconObject;
    engine::Ref<engine::Image> m_highlightImage;
    bool m_animate = true;

    engine::Ref<GItem> m_item;
    bool m_unlockedItem = false;
    int m_animationOrder = 0;
    ShopPunches m_punches;

    DESCRIBE(ShopUIItemSlot, (), m_backgroundImage, m_lockedIcon, m_itemIconObject, m_highlightImage, m_animate,
             OnClick)
};

class ShopUIItemSlot3D : public ShopUIItemSlot {
    void OnItemSet(const GItem& item) override;

    engine::Ref<UI3DImage> m_ui3DImage;
    std::string m_previewInfoKey = "shop";

    DESCRIBE(ShopUIItemSlot3D, (ShopUIItemSlot), m_ui3DImage, m_previewInfoKey)
};

class ShopUIItemSlotSprite : public ShopUIItemSlot {
    void OnItemSet(const GItem& item) override;

    engine::Ref<engine::Image> m_iconImage;

    DESCRIBE(ShopUIItemSlotSprite, (ShopUIItemSlot), m_iconImage)
};

}  // namespace VeskLib
