/*
 * Records the merchant as the product's screen origin before the base class handles the entry.
 */
#include "game/world/merchants/IAPMerchantTrigger.h"

#include "game/screens/offers/FullscreenOrigin.h"

namespace game {

void IAPMerchantTrigger::OnPlayerEnter() {
    FullscreenOrigin(m_product) = EFullscreenOrigin::MERCHANT;
    MerchantTrigger::OnPlayerEnter();
}

}  // namespace game
