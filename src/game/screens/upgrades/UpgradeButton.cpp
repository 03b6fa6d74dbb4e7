/*
 * Works out the button's look, its feedback and the effect of a click afresh from CanUpgrade and
 * OffersVideo each time. The state kept between calls is the free upgrade flag: Start and each
 * entry into the lobby renew it where free upgrades are enabled, and FreeUpgrade spends it.
 */
#include "game/screens/upgrades/UpgradeButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/widgets/UIShineEffect.h"
#include "game/Shortcuts.h"
#include "publishing/ads/AD.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/panels/MyRewardAdButton.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using Response = EUpgradePurchaseResponse;
using VeskLib::ButtonFeedbackType;
using VeskLib::EGameState;

void UpgradeButton::Awake() {
    MerchantButton::Awake();
    m_rewardedAdButton = Owner().GetComponent<Relay::MyRewardAdButton>();
}

void UpgradeButton::Start() {
    // Painted directly, as Refresh would fade to this colour, and does nothing while the view is
    // hidden.
    if (IsBound() && CanUpgrade() == Response::MAX_LEVEL) m_buttonBackground->color = m_maxLevelButtonColor;
    if (m_enableFreeUpgrade) {
        GameStateManager()->RegisterOnEnterState(EGameState::LOBBY,
                                                 {this, [this](EGameState, EGameState) { RenewFreeUpgrade(); }});
        // Must come before the base's Start, whose Refresh reads the flag.
        RenewFreeUpgrade();
    }
    MerchantButton::Start();
}

void UpgradeButton::RenewFreeUpgrade() {
    // The index counts from 0 and the minimum itself is excluded: with a minimum of 3, index 2
    // gives 3 < 3 and no offer, index 3 gives 3 < 4 and an offer.
    m_canGetFreeUpgrade = IsBound() && CanUpgrade() != Response::MAX_LEVEL &&
                          GameParameters().FirstRVMinimumLevel < LevelManager().CurrentLevelIndex() + 1;
}

bool UpgradeButton::OffersVideo() const {
    // Callers check IsBound first, since CanUpgrade may need the bound object.
    return m_canGetFreeUpgrade && m_rewardedAdButton && CanUpgrade() == Response::NOT_ENOUGH_MONEY &&
           Relay::AD::IsVideoReady(m_rewardedAdButton->GetAdsName());
}

void UpgradeButton::Refresh() {
    constexpr float kTintSeconds = 0.2f;
    if (!IsBound() || !UIView()->IsVisible()) return;

    // A fade still running from an earlier look would paint over the colour set directly for the
    // price.
    KillTweens(m_buttonBackground);
    const Response response = CanUpgrade();
    if (response == Response::MAX_LEVEL) {
        ShowLook(m_maxLevelPanel);
        Tweens::Tint(*m_buttonBackground, m_maxLevelButtonColor, kTintSeconds);
    } else if (OffersVideo()) {
        ShowLook(m_rvPanel);
        Tweens::Tint(*m_buttonBackground, m_freeUpgradeButtonColor, kTintSeconds);
    } else {
        ShowLook(m_pricePanel);
        m_priceText->SetText(std::to_string(GetUpgradePrice()));
        m_priceText->color = response == Response::VALID ? m_upgradePossibleColor : m_upgradeImpossibleColor;
        m_buttonBackground->color = m_baseButtonColor;
    }
    // Levels count from 0, so level 0 reads as 1.
    m_levelText->SetTextFast("ui_my_level", GetUpgradeLevel() + 1);
}

void UpgradeButton::ShowLook(const Object* panel) {
    for (const Ref<Object>& look : {m_pricePanel, m_maxLevelPanel, m_rvPanel}) look->SetActive(look.Get() == panel);
    if (const auto shine = Owner().GetComponent<VeskLib::UIShineEffect>()) shine->SetEnabled(panel == m_rvPanel.Get());
}

ButtonFeedbackType UpgradeButton::GetFeedback() {
    const bool works = IsBound() && (CanUpgrade() == Response::VALID || OffersVideo());
    return works ? ButtonFeedbackType::SUCCESS : ButtonFeedbackType::FAILURE;
}

void UpgradeButton::OnClick() {
    if (!IsBound()) return;
    const Response response = CanUpgrade();
    if (response == Response::VALID) {
        Upgrade(false);
        Refresh();
    } else if (OffersVideo()) {
        // Nothing is granted here; that is left to FreeUpgrade.
        m_rewardedAdButton->OnClick();
    } else {
        Relay::GameCtrl::ShowTip(response == Response::MAX_LEVEL ? "已满级" : "金币不足");
    }
}

void UpgradeButton::FreeUpgrade() {
    if (!IsBound() || CanUpgrade() == Response::MAX_LEVEL) return;
    Upgrade(true);
    // Spent before the redraw, so that Refresh does not offer the video again.
    m_canGetFreeUpgrade = false;
    Refresh();
}

}  // namespace game
