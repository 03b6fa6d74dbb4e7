/*
 * Approves each soft-currency payment unconditionally, so callers must check affordability
 * beforehand.
 */
#include "framework/services/items/GCurrency.h"

#include "framework/services/items/ItemSystem.h"

namespace VeskLib {

void GSoftCurrency::HandleTransaction(const std::function<void(bool)>& resultCallback, float price) {
    resultCallback(true);
    Inventory().RemoveMoney(this, price);
}

}  // namespace VeskLib
