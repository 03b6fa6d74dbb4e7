#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "framework/core/collections/SerializableDictionary.h"
#include "framework/core/registry/SettingsSingleton.h"

namespace engine {
class Sprite;
}

namespace VeskLib {

/// A kind of money. Saves know it by its asset path.
class GCurrency : public engine::Asset {
public:
    /// Takes a payment and says whether it went through.
    virtual void HandleTransaction(const std::function<void(bool)>& resultCallback, float price) = 0;
    /// Whether it is paid outside the wallet, which then neither holds nor checks it.
    virtual bool IsIndependent() const = 0;

    std::string CurrencyName;
    SerializableDictionary<std::string, engine::Ref<engine::Sprite>> Icons;

    DESCRIBE(GCurrency, (), CurrencyName, Icons)
};

/// Money that the wallet holds. It answers a transaction first and takes the price afterwards.
class GSoftCurrency : public GCurrency {
public:
    void HandleTransaction(const std::function<void(bool)>& resultCallback, float price) override;
    bool IsIndependent() const override { return false; }

    DESCRIBE(GSoftCurrency, (GCurrency))
};

struct GCurrencyAmount {
    engine::Ref<GCurrency> Currency;
    float Amount = 0;

    DESCRIBE(GCurrencyAmount, (), Currency, Amount)
};

class GCurrencyList : public SettingsSingleton<GCurrencyList> {
public:
    std::vector<engine::Ref<GCurrency>> Currencies;
    engine::Ref<GCurrency> MainCurrency;
    engine::Ref<GCurrency> HardCurrency;

    DESCRIBE(GCurrencyList, (), Currencies, MainCurrency, HardCurrency)
};

inline namespace VeskLibShortcuts {

/// Coins.
inline engine::Ref<GCurrency> MainCurrency() {
    return Get<GCurrencyList>()->MainCurrency;
}
/// Gems.
inline engine::Ref<GCurrency> HardCurrency() {
    return Get<GCurrencyList>()->HardCurrency;
}

}  // namespace VeskLibShortcuts
}  // namespace VeskLib
