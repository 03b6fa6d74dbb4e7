/*
 * Answers price queries from an item's `Worth` list. A missing price is logged and comes back as
 * an empty amount, so callers test its currency.
 */
#include "framework/services/items/GItem.h"

#include "engine/base/Log.h"
#include "engine/canvas/Sprite.h"

namespace VeskLib {

using namespace engine;

Ref<Tracked> GItem::GetPreviewObject() const {
    return Icon;
}

GCurrencyAmount GItem::GetDefaultWorth() const {
    if (!Worth.empty()) return Worth.front();
    Log::Warning("Trying to get worth of item {} but this item has no worth", Asset::Name());
    return {};
}

GCurrencyAmount GItem::GetWorthForCurrency(Ref<GCurrency> currency) const {
    // The first match wins; a later entry for the same currency is not reached.
    const auto worth = std::ranges::find(Worth, currency, &GCurrencyAmount::Currency);
    if (worth != Worth.end()) return *worth;
    Log::Warning("Trying to get {} worth of item {} but this item has no such worth", currency ? currency->Name() : "",
                 Asset::Name());
    return {};
}

}  // namespace VeskLib
