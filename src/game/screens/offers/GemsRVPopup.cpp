/*
 * Offers gems for a video, or opens the shop's gem section once the free claims are used up. The
 * moment of the interstitial depends on the channel: with isOppoChanel set it is timed from Show,
 * and otherwise it comes when CloseView closes the popup. Show starts the clock that Update
 * watches.
 */
#include "game/screens/offers/GemsRVPopup.h"

#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/screens/shop/IAPShopScreen.h"
#include "publishing/edition/GameTest.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kInterstitialDelay = 1;  // real seconds, on the channel that wants one while the popup is up

bool IsOppo() {
    return Relay::GameTest::Switches().isOppoChanel;
}

void OpenInterstitial() {
    Relay::AD::MyOpenPlaque(Relay::AD::AdNames::level_up);
}

Routine OpenInterstitialShortly() {
    co_yield RealSeconds(kInterstitialDelay);
    OpenInterstitial();
}

}  // namespace

void GemsRVPopup::Awake() {
    InitSingleton(this);
    // ReportGemShortage looks the popup up by this interface, so it needs this second
    // registration.
    InitSingleton<IGemsOffer>(this);
    const int gems = GameParameters().GemsEarnedWithRVLt;
    m_descriptionText->SetTextFast(std::string(m_descriptionText->Text()), gems);
    m_buttonText->SetText(fmt::format("+{} <sprite=1>", gems));
}

void GemsRVPopup::Show() {
    // A Show within the second drops the wait of the one before, and the routine starts anew.
    m_oppoRoutine.Stop();
    // The popup may stay hidden, and then runs no routines of its own.
    if (IsOppo()) m_oppoRoutine = Relay::GameCtrl::inst().Run(OpenInterstitialShortly());
    if (SaveData().TotalFreeGemsRV >= GameParameters().MaxGemsRVBeforeRecharge) {
        return Get<IAPShopScreen>()->OpenShopAtSection(EShopSection::GEMS_PACKS);
    }
    UIView()->Show();
    m_isHidden = false;
    m_shownTime = Time::RealNow();
}

void GemsRVPopup::Update() {
    if (m_isHidden || Time::RealNow() - m_shownTime <= kInterstitialDelay) return;
    // Set on either channel, so Update acts at most once a showing.
    m_isHidden = true;
    if (IsOppo()) OpenInterstitial();
}

void GemsRVPopup::OnDisable() {
    UIBehaviour::OnDisable();
    // A popup disabled within its first second leaves Update nothing to open when it is enabled
    // again.
    m_isHidden = true;
}

void GemsRVPopup::AddGems() {
    Inventory().AddMoney(HardCurrency(), static_cast<float>(GameParameters().GemsEarnedWithRVLt));
    UIView()->Hide();
}

void GemsRVPopup::CloseView() {
    if (!IsOppo()) OpenInterstitial();
    UIView()->Hide();
}

}  // namespace game
