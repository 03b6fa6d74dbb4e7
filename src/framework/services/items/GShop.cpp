/*
 * Checks a purchase, lets the currency settle the payment, then uses or stores the item.
 * `PurchaseItem` runs `CanPurchase` first and reports a refusal without starting a transaction.
 * The overloads without a currency only fill in the default one.
 */
#include "framework/services/items/GShop.h"

#include "framework/services/items/ItemSystem.h"

namespace VeskLib::GShop {

using engine::Ref;
using enum EPurchaseResult;

EPurchaseResult CanPurchase(Ref<GItem> item, int quantity) {
    return CanPurchase(item, item->GetDefaultWorth().Currency, quantity);
}

EPurchaseResult CanPurchase(Ref<GItem> item, Ref<GCurrency> currency, int quantity) {
    if (!item->IsUsedUpAtOnce() && !Inventory().HasRoomForItem(item, quantity)) return CANT_STORE;
    // An item without prices gets here with a null default currency, so it is refused before
    // anything dereferences it.
    if (!currency) return TRANSACTION_FAILED;
    const GCurrencyAmount worth = item->GetWorthForCurrency(currency);
    if (!worth.Currency) return TRANSACTION_FAILED;
    if (currency->IsIndependent()) return VALID;
    // Three items at 50 need 150: a balance of 149 can't afford them, 150 can.
    return Inventory().GetMoney(currency) < static_cast<float>(quantity) * worth.Amount ? CANT_AFFORD : VALID;
}

void PurchaseItem(Ref<GItem> item, PurchaseCallback onPurchaseResult, int quantity) {
    PurchaseItem(item, item->GetDefaultWorth().Currency, std::move(onPurchaseResult), quantity);
}

void PurchaseItem(Ref<GItem> item, Ref<GCurrency> currency, PurchaseCallback onPurchaseResult, int quantity) {
    const auto report = [onPurchaseResult = std::move(onPurchaseResult)](EPurchaseResult result) {
        if (onPurchaseResult) onPurchaseResult(result);
    };
    if (const EPurchaseResult check = CanPurchase(item, currency, quantity); check != VALID) return report(check);

    // Captures by value, so the item, quantity and callback stay usable if the currency answers
    // after this function has returned.
    const auto deliver = [=](bool paid) {
        if (!paid) return report(TRANSACTION_FAILED);
        if (item->AutoUse) item->Use(quantity);
        if (!item->IsUsedUpAtOnce()) Inventory().AddItem(item, quantity);
        report(VALID);
    };
    currency->HandleTransaction(deliver, static_cast<float>(quantity) * item->GetWorthForCurrency(currency).Amount);
}

}  // namespace VeskLib::GShop
