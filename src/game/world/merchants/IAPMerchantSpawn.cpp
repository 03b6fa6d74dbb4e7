/*
 * Switches between three pack traders so that one is active at a time, looking again every 15
 * seconds of game time while in the lobby.
 */
#include "game/world/merchants/IAPMerchantSpawn.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/world/merchants/StarterPackMerchant.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {

void IAPMerchantSpawn::Update() {
    constexpr float kRefreshInterval = 15;
    if (Shortcuts::GameStateManager()->State() != VeskLib::EGameState::LOBBY) return;
    if (engine::Time::Now() - m_lastRefreshTime >= kRefreshInterval) RefreshTimer();
}

void IAPMerchantSpawn::RefreshTimer() {
    m_lastRefreshTime = engine::Time::Now();
    Relay::MyGameDataManager& gifts = Relay::MyGameDataManager::inst();
    const bool hasStarterPack = gifts.GiftUnlocked("xinshou");
    const bool starterOver = hasStarterPack || StarterPackMerchant::IsOfferOver();
    const bool hasAPack = hasStarterPack || gifts.GiftUnlocked("chaozhilibao");
    // The starter trader holds the pitch until its pack is owned or its time is up, even if the
    // second gift is owned already. After that, owning either gift brings the pro trader instead
    // of the premium one.
    m_starterPackMerchant->SetActive(!starterOver);
    m_premiumPackMerchant->SetActive(starterOver && !hasAPack);
    m_proPackMerchant->SetActive(starterOver && hasAPack);
}

}  // namespace game
