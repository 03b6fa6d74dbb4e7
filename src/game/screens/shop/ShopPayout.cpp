/*
 * Makes the save hold the full payout before the effects start, and joins their separate ends into
 * one callback.
 */
#include "game/screens/shop/ShopPayout.h"

#include <memory>
#include "framework/services/rewards/CurrencyFXUI.h"
#include "game/Shortcuts.h"
#include "game/world/hud/InputBlocker.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void PayFromShop(const std::vector<ShopPayout>& payouts, std::function<void()> onLanded) {
    for (const ShopPayout& payout : payouts) Inventory().AddMoney(payout.currency, static_cast<float>(payout.amount));
    VeskLib::SaveManager::Instance().SaveGame();
    // Only the save keeps the amounts. The wallet gives them up again, as they are still to arrive
    // with the effects.
    for (const ShopPayout& payout : payouts)
        Inventory().RemoveMoney(payout.currency, static_cast<float>(payout.amount));

    const Ref<InputBlocker> blocker = Get<InputBlocker>();
    blocker->SetInputBlocked(true);
    // Copies of this callback must share one counter. With two payouts it goes from 2 to 1 to 0,
    // and only the second end unblocks the input and calls onLanded.
    const auto onEnd = [=, flying = std::make_shared<std::size_t>(payouts.size())] {
        if (--*flying > 0) return;
        if (blocker) blocker->SetInputBlocked(false);
        if (onLanded) onLanded();
    };
    for (const ShopPayout& payout : payouts) payout.effect->Play(payout.amount, true, onEnd, payout.cycles);
}

}  // namespace game
