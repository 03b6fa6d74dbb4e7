/*
 * Keeps the money balances and the item stacks of an inventory. Balance changes in this file pass
 * through SetBalance, which stores the value and tells listeners, after AddMoney and RemoveMoney
 * have refused bad input with a warning. AddItem holds additions to the item's MaxQuantity, and
 * RemoveItem erases a stack that has run out.
 */
#include "framework/services/items/GInventory.h"

#include "engine/base/Log.h"

namespace VeskLib {

using namespace engine;

float GInventory::GetMoney(Ref<GCurrency> currency) const {
    // The lookup leaves the wallet unchanged; a currency without an entry counts as 0.
    const float* balance = m_wallet.Find(currency);
    return balance ? *balance : 0;
}

bool GInventory::CanAfford(const GCurrencyAmount& cost) const {
    return HasCurrency(cost.Currency) && cost.Amount <= GetMoney(cost.Currency);
}

void GInventory::AddMoney(Ref<GCurrency> currency, float amount) {
    const std::string& name = currency->Name();
    if (currency->IsIndependent()) return Log::Warning("Trying to store currency {} but it is independant!", name);
    if (amount < 0) return Log::Warning("Trying to store currency {} with a negative amount!", name);
    // An amount of 0 gets this far and still notifies listeners, with equal old and new balances.
    SetBalance(currency, GetMoney(currency) + amount);
}

void GInventory::RemoveMoney(Ref<GCurrency> currency, float amount) {
    const std::string& name = currency->Name();
    if (currency->IsIndependent()) return Log::Warning("Trying to remove currency {} but it is independant!", name);
    if (amount <= 0) return Log::Warning("Trying to remove currency {} with a negative amount!", name);
    if (!HasCurrency(currency)) return Log::Warning("Trying to remove currency {} but it is not in wallet!", name);
    // Taking 50 from 30 leaves 0, not -20.
    SetBalance(currency, std::max(GetMoney(currency) - amount, 0.0f));
}

void GInventory::SetBalance(Ref<GCurrency> currency, float balance) {
    // Stored before the events fire, so a listener that calls GetMoney sees the new balance.
    // Listeners of this currency hear of it before the global ones.
    const float old = std::exchange(m_wallet[currency], balance);
    m_onWalletUpdated[currency](currency, balance, old);
    OnGlobalWalletUpdated(currency, balance, old);
}

void GInventory::RegisterOnMoneyChange(Ref<GCurrency> currency, WalletEvent::Subscriber callback) {
    m_onWalletUpdated[currency].Add(std::move(callback));
}

void GInventory::UnregisterOnMoneyChange(Ref<GCurrency> currency, const WalletEvent::Subscriber& callback) {
    m_onWalletUpdated[currency].Remove(callback);
}

GInventory::EAddItemResult GInventory::AddItem(Ref<GItem> item, int quantity, bool storeIfExceedMaximumQuantity) {
    if (item->IsUsedUpAtOnce()) {
        Log::Warning("Tried to add {} in inventory but this item is marked as AutoUse & Consumable!", item->Name);
        return EAddItemResult::INVALID_ITEM;
    }
    if (!HasRoomForItem(item, quantity)) {
        if (!storeIfExceedMaximumQuantity) {
            Log::Warning("Can't store {} in inventory because quantity exceeds maximum quantity", item->Name);
            return EAddItemResult::CANT_STORE;
        }
        // With a maximum of 10 and 8 held, adding 5 becomes adding 2: the stack ends at 10, the
        // other 3 are dropped, and the result is still VALID.
        quantity = item->MaxQuantity - GetItemQuantity(item);
    }
    GItemStack& stack = m_items[item];
    // Writes the item too, since a new stack does not have it yet.
    stack = {item, stack.Quantity + quantity};
    return EAddItemResult::VALID;
}

bool GInventory::UseItem(Ref<GItem> item, int quantity) {
    if (!HasItem(item)) {
        Log::Warning("Trying to use {} but have none in inventory", item->Name);
        return false;
    }
    // A refused use costs nothing; a consumable is taken only after Use succeeds.
    if (!item->Use(quantity)) return false;
    if (item->Consumable) RemoveItem(item, quantity);
    return true;
}

bool GInventory::RemoveItem(Ref<GItem> item, int quantity) {
    GItemStack* stack = m_items.Find(item);
    if (!stack) return false;
    stack->Quantity -= quantity;
    // No empty stack is kept: taking 5 from 3 erases the entry and returns true.
    if (stack->Quantity < 1) m_items.erase(item);
    return true;
}

bool GInventory::HasRoomForItem(Ref<GItem> item, int quantity) const {
    return quantity <= item->MaxQuantity - GetItemQuantity(item);
}

bool GInventory::CanStoreItem(Ref<GItem> item, int quantity) const {
    // Makes the same two tests as AddItem, but without a warning and without changing the stack.
    return !item->IsUsedUpAtOnce() && HasRoomForItem(item, quantity);
}

}  // namespace VeskLib
