#pragma once

#include "engine/base/Event.h"
#include "framework/services/items/GItem.h"

namespace VeskLib {

/// The player's balances and item stacks. What it refuses is logged as a warning and changes nothing.
class GInventory {
public:
    enum class EAddItemResult { VALID, CANT_STORE, INVALID_ITEM };
    /// The currency, the new balance and the old one.
    using WalletEvent = engine::Event<engine::Ref<GCurrency>, float, float>;

    float GetMoney(engine::Ref<GCurrency> currency) const;
    bool HasCurrency(engine::Ref<GCurrency> currency) const { return m_wallet.contains(currency); }
    /// Never in a currency that was never credited, even for nothing.
    bool CanAfford(const GCurrencyAmount& cost) const;
    void AddMoney(engine::Ref<GCurrency> currency, float amount);
    /// Callers check that the player can pay; the balance stops at 0.
    void RemoveMoney(engine::Ref<GCurrency> currency, float amount);
    /// `RegisterOnMoneyChange(MainCurrency(), {this, &Class::Method})`. It ends with its owner.
    void RegisterOnMoneyChange(engine::Ref<GCurrency> currency, WalletEvent::Subscriber callback);
    void UnregisterOnMoneyChange(engine::Ref<GCurrency> currency, const WalletEvent::Subscriber& callback);

    /// With `storeIfExceedMaximumQuantity` a stack without enough room is filled up.
    EAddItemResult AddItem(engine::Ref<GItem> item, int quantity = 1, bool storeIfExceedMaximumQuantity = false);
    bool UseItem(engine::Ref<GItem> item, int quantity = 1);
    bool RemoveItem(engine::Ref<GItem> item, int quantity = 1);
    /// Throws when there is no stack.
    const GItemStack& GetItem(engine::Ref<GItem> item) const { return m_items.at(item); }
    int GetItemQuantity(engine::Ref<GItem> item) const { return HasItem(item) ? GetItem(item).Quantity : 0; }
    bool HasItem(engine::Ref<GItem> item) const { return m_items.contains(item); }
    bool HasRoomForItem(engine::Ref<GItem> item, int quantity) const;
    bool CanStoreItem(engine::Ref<GItem> item, int quantity) const;

    /// After the subscribers of the currency itself.
    WalletEvent OnGlobalWalletUpdated;

private:
    void SetBalance(engine::Ref<GCurrency> currency, float balance);

    SerializableDictionary<engine::Ref<GItem>, GItemStack> m_items;
    SerializableDictionary<engine::Ref<GCurrency>, float> m_wallet;
    std::unordered_map<engine::Ref<GCurrency>, WalletEvent> m_onWalletUpdated;

    DESCRIBE(GInventory, (), m_items, m_wallet)
};

}  // namespace VeskLib
