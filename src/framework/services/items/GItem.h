#pragma once

#include "framework/services/items/GCurrency.h"

namespace VeskLib {

class UI3DImagePreviewObject;

BOOST_DEFINE_ENUM_CLASS(GItemRarity, COMMON, RARE, EPIC, LEGENDARY, UNIQUE)

/// Something that can be bought, held and used. Saves know it by its asset path.
class GItem : public engine::Asset {
public:
    /// Answers whether the use happened.
    virtual bool Use(int quantity) = 0;
    virtual engine::Ref<engine::Tracked> GetPreviewObject() const;

    /// Both warn, and answer an amount without a currency, when the item has no such price.
    GCurrencyAmount GetDefaultWorth() const;
    GCurrencyAmount GetWorthForCurrency(engine::Ref<GCurrency> currency) const;
    /// Such an item is used up as it is bought, and never stored.
    bool IsUsedUpAtOnce() const { return AutoUse && Consumable; }

    std::string Name;  ///< For the player; `Asset::Name` is the asset's.
    engine::Ref<engine::Sprite> Icon;
    std::vector<GCurrencyAmount> Worth;  ///< The first is the default price.
    int MaxQuantity = 1;
    bool Consumable = false;
    bool AutoUse = false;
    GItemRarity ItemRarity = GItemRarity::COMMON;
    engine::Ref<UI3DImagePreviewObject> PreviewObject;

    DESCRIBE(GItem, (), Name, Icon, Worth, MaxQuantity, Consumable, AutoUse, ItemRarity, PreviewObject)
};

struct GItemStack {
    engine::Ref<GItem> Item;
    int Quantity = 0;

    DESCRIBE(GItemStack, (), Item, Quantity)
};

}  // namespace VeskLib
