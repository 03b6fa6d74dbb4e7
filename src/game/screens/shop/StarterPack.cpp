/*
 * Advertises the starter pack with its amounts and a countdown, and grants it when claimed. OnShow
 * refreshes the timer at once, and VisibleUpdate repeats that at most once a second. When the time
 * is up and the gift isn't unlocked, RefreshTimer turns to Withdraw, by which the popup hides its
 * view and the shop entry deactivates its own object.
 */
#include "game/screens/shop/StarterPack.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/screens/rewards/Countdown.h"
#include "game/screens/shop/PackGrant.h"
#include "publishing/gifts/Gifts.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void StarterPackDisplay::OnShow() {
    m_coinText->SetTextFast("ui_x_coins", GameParameters().StarterPackCoinAmount.Value());
    m_gemText->SetTextFast("ui_x_gems", GameParameters().StarterPackGemAmount.Value());
    RefreshTimer();
}

void StarterPackDisplay::VisibleUpdate() {
    constexpr float kRefreshInterval = 1;
    if (Time::RealNow() - m_lastRefreshTime >= kRefreshInterval) RefreshTimer();
}

void StarterPackDisplay::RefreshTimer() {
    m_lastRefreshTime = Time::RealNow();
    const bool isEarned = Relay::MyGameDataManager::inst().GiftUnlocked(Relay::kStarterGift);
    m_timerText->Owner().SetActive(!isEarned);
    // An earned pack has no deadline, so it shows no timer and isn't withdrawn.
    if (isEarned) return;
    const DateTime end = SaveData().FirstGameStartDateTime.AddHours(GameParameters().StarterPackDurationHours);
    // With a duration of 48 hours, a first start on Monday at noon gives an offer until Wednesday
    // at noon, and at that very moment it is withdrawn.
    if (end <= DateTime::Now()) return Withdraw();
    ShowCountdown(*m_timerText, "ui_time_until_daily_deals_reset", end - DateTime::Now());
}

void StarterPackPopup::ClaimRewards() {
    const auto& p = GameParameters();
    // Set before GrantPack, which saves the game, so that the flag is part of that save.
    SaveData().FixedStarterPack = true;
    GrantPack(
        {"starter_pack",
         "StarterPack",
         WeaponType::LASERGUN,
         std::nullopt,
         {{HardCurrency(), p.StarterPackGemAmount, m_gemFX}, {MainCurrency(), p.StarterPackCoinAmount, m_coinFX}}},
        UIView());
}

void StarterPackPopup::Withdraw() {
    UIView()->Hide();
}

void StarterPackShop::ShowPopup() {
    Get<VeskLib::UIViewManager>()->ShowView("IAPStarterPackFullscreen");
}

void StarterPackShop::Withdraw() {
    Owner().SetActive(false);
}

}  // namespace game
