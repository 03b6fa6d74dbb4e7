#pragma once

#include <functional>
#include <vector>
#include "engine/base/Ref.h"

namespace VeskLib {
class CurrencyFXUI;
class GCurrency;
}  // namespace VeskLib

namespace game {

struct ShopPayout {
    engine::Ref<VeskLib::GCurrency> currency;
    int amount = 0;
    engine::Ref<VeskLib::CurrencyFXUI> effect;
    int cycles = 10;
};

/// Saves the game as if the amounts were paid, so that a crash can't lose them, and then lets them fly to their
/// counters. Touches are blocked until the last has landed.
void PayFromShop(const std::vector<ShopPayout>& payouts, std::function<void()> onLanded = {});

}  // namespace game
