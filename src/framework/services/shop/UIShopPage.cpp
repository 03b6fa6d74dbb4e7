/*
 * Lays a page's items out in a grid as near to square as their number allows. Init sizes the cells
 * and creates the slots, and OnShow passes the call on to the slots that Init made.
 */
#include "framework/services/shop/UIShopPage.h"

#include "engine/canvas/Layout.h"
#include "framework/services/shop/ShopSettings.h"
#include "framework/services/shop/ShopUIItemSlot.h"
#include "framework/ui/localisation/TranslateText.h"

namespace VeskLib {

using namespace engine;

void ShopPageGridPanel::Init(const ShopPage& shopPage) {
    m_categoryTitle->SetTextFast("shop_page_name_" + shopPage.PageName);
    // Ten items give 4 columns, the root 3.16 rounded up. An empty page gets 1, since the width is
    // divided by this.
    const int columns = std::max(CeilToInt(std::sqrt(shopPage.Items.size())), 1);
    const float width = RectTransform::Of(*Owner().Parent()).Size().x;
    const float side = width / static_cast<float>(columns) - static_cast<float>(columns) * m_gridLayout->spacing.x;
    m_gridLayout->columns = columns;
    m_gridLayout->cellSize = Vec2(std::min(side, static_cast<float>(m_maxCellSize)));

    for (const Ref<GItem>& item : shopPage.Items) {
        const int index = static_cast<int>(m_itemSlots.size());
        ShopUIItemSlot& slot = Instantiate(*shopPage.ItemSlotTemplate, &m_gridLayout->Owner());
        // Column plus row, so the slots of a diagonal pop up together: with 4 columns, index 6 has
        // order 2 + 1 = 3.
        slot.Init(item, index % columns + index / columns);
        m_itemSlots.emplace_back(&slot);
    }
}

void ShopPageGridPanel::OnShow() {
    for (const Ref<ShopUIItemSlot>& slot : m_itemSlots) slot->OnShow();
}

}  // namespace VeskLib
