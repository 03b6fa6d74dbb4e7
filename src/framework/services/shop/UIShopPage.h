/*
 * Separates the shop's paging from the look of a page: the manager instantiates a page, calls Init
 * with its definition, and later calls OnShow when the shop is shown, without knowing the concrete
 * class.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GridLayout;
}

namespace VeskLib {

struct ShopPage;
class ShopUIItemSlot;
class TranslateText;

/// One page of the paged shop.
class UIShopPage : public engine::Component {
public:
    virtual void Init(const ShopPage& shopPage) = 0;
    virtual void OnShow() = 0;
    virtual const std::vector<engine::Ref<ShopUIItemSlot>>& GetItemSlots() const = 0;
};

/// Shows a page's items as a square grid.
class ShopPageGridPanel : public UIShopPage {
public:
    void Init(const ShopPage& shopPage) override;
    void OnShow() override;
    const std::vector<engine::Ref<ShopUIItemSlot>>& GetItemSlots() const override { return m_itemSlots; }

private:
    engine::Ref<engine::GridLayout> m_gridLayout;
    engine::Ref<TranslateText> m_categoryTitle;
    // Upper limit for a cell's side. The default of 0 would leave the cells without size, so a
    // panel needs its own value.
    int m_maxCellSize = 0;
    // Filled by Init in the order of the page's items.
    std::vector<engine::Ref<ShopUIItemSlot>> m_itemSlots;

    DESCRIBE(ShopPageGridPanel, (), m_gridLayout, m_categoryTitle, m_maxCellSize)
};

}  // namespace VeskLib
