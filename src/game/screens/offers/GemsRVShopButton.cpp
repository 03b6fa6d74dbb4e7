/*
 * Counts the free claims in the save data and shows either the claim icon or a countdown, or
 * neither while no video is ready. Update clears the count once the window has closed, which makes
 * claims possible again.
 */
#include "game/screens/offers/GemsRVShopButton.h"

#include "engine/scene/Object.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/screens/rewards/Countdown.h"
#include "game/screens/shop/BuyGemButton.h"
#include "publishing/ads/AD.h"
#include "publishing/ads/AdNames.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

bool CanClaim() {
    return SaveData().TotalFreeGemsRV < GameParameters().MaxGemsRVBeforeRecharge;
}

/// Negative once the window has closed.
TimeSpan WindowLeft() {
    return SaveData().LastFirstFreeGemsRVTime.AddSeconds(GameParameters().GemsRVRechargeDuration) - DateTime::Now();
}

}  // namespace

void GemsRVShopButton::RefreshDisplay() {
    const bool hasVideo = Relay::AD::IsVideoReady(Relay::AD::AdNames::gift_mfzs);
    m_icon->SetActive(hasVideo && CanClaim());
    m_timer->Owner().SetActive(hasVideo && !CanClaim());
}

void GemsRVShopButton::OnGetFreeRV() {
    if (!CanClaim()) return m_uiButton->PlayFeedback(VeskLib::UIButton::FeedbackType::FAILURE);
    // Only a claim after the close moves the start. With a window of 3600 seconds opened at 12:00,
    // a claim at 12:30 leaves the end at 13:00.
    if (WindowLeft() < TimeSpan()) SaveData().LastFirstFreeGemsRVTime = DateTime::Now();
    ++SaveData().TotalFreeGemsRV;
    m_buyGemButton->BuyGems();
    RefreshDisplay();
    Relay::MyGameTj::self_store("gems_daily", "1");
}

void GemsRVShopButton::Update() {
    // The exchange clears the count and tells whether there was one, so a closed window refreshes
    // the display once and not every frame.
    if (WindowLeft() < TimeSpan() && std::exchange(SaveData().TotalFreeGemsRV, 0) != 0) RefreshDisplay();
    if (!CanClaim()) ShowCountdown(*m_timer, "ui_shop_rv_timer", WindowLeft());
}

}  // namespace game
