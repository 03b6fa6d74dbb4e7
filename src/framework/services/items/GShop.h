#pragma once

#include "framework/services/items/GItem.h"

/// Buys items for the player. Without a currency, that of the item's default price is meant.
namespace VeskLib::GShop {

enum class EPurchaseResult { VALID, CANT_AFFORD, CANT_STORE, TRANSACTION_FAILED };
using PurchaseCallback = std::function<void(EPurchaseResult)>;

EPurchaseResult CanPurchase(engine::Ref<GItem> item, int quantity = 1);
EPurchaseResult CanPurchase(engine::Ref<GItem> item, engine::Ref<GCurrency> currency, int quantity = 1);
void PurchaseItem(engine::Ref<GItem> item, PurchaseCallback onPurchaseResult, int quantity = 1);
void PurchaseItem(engine::Ref<GItem> item, engine::Ref<GCurrency> currency, PurchaseCallback onPurchaseResult,
                  int quantity = 1);

}  // namespace VeskLib::GShop
