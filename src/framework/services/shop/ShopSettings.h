/*
 * Holds the data from which the shop is built: each page names the templates to instantiate and
 * the items that fill them.
 */
#pragma once

#include "framework/services/items/GItem.h"

namespace engine {
class Object;
}

namespace VeskLib {

class ShopUIItemSlot;
class UIShopPage;

struct ShopPage {
    std::string PageName;  ///< The title's key is "shop_page_name_" and this.
    GCurrencyAmount RandomItemCost;
    int RandomItemPriceIncrement = 0;
    engine::Ref<UIShopPage> PageTemplate;
    // May be null for a page without a bottom panel; pages that name the same template share one
    // panel.
    engine::Ref<engine::Object> BottomTemplate;
    engine::Ref<ShopUIItemSlot> ItemSlotTemplate;
    std::vector<engine::Ref<GItem>> Items;

    DESCRIBE(ShopPage, (), PageName, RandomItemCost, RandomItemPriceIncrement, PageTemplate, BottomTemplate,
             ItemSlotTemplate, Items)
};

class ShopSettings : public engine::Asset {
public:
    // Zero-based index into the page list, copied once when the manager awakes.
    int StartPage = 0;
    GCurrencyAmount AdReward;
    std::vector<VeskLib::ShopPage> ShopPage;
    engine::Ref<engine::Object> Icon3DRendererTemplate;

    DESCRIBE(ShopSettings, (), StartPage, AdReward, ShopPage, Icon3DRendererTemplate)
};

}  // namespace VeskLib
