/*
 * Decides, at most once a second while the view updates, which of two merchants is active, from
 * the gifts unlocked and the state of the starter offer.
 */
#include "game/screens/shop/IAPPackManager.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "game/world/merchants/StarterPackMerchant.h"
#include "publishing/gifts/Gifts.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {

using namespace engine;

void IAPPackManager::VisibleUpdate() {
    constexpr float kRefreshInterval = 1;
    if (Time::RealNow() - m_lastRefreshTime >= kRefreshInterval) Refresh();
}

void IAPPackManager::Refresh() {
    m_lastRefreshTime = Time::RealNow();
    auto& gifts = Relay::MyGameDataManager::inst();
    const bool hasStarter = gifts.GiftUnlocked(Relay::kStarterGift);
    const bool hasPremium = gifts.GiftUnlocked("chaozhilibao");
    const bool hasPro = gifts.GiftUnlocked("dashilibao");
    const bool isStarterOver = hasStarter || StarterPackMerchant::IsOfferOver();
    // Neither is active until the starter offer is over. After that, nothing earned leaves the
    // premium merchant alone, the starter gift by itself leaves the pro merchant alone, and the
    // premium gift brings both.
    m_premiumPackMerchant->SetActive(isStarterOver && (hasPremium || !hasStarter));
    m_proPackMerchant->SetActive(isStarterOver && (hasStarter || hasPremium || hasPro));
}

}  // namespace game
