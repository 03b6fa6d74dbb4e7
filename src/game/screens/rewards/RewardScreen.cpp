/*
 * Shares the paying of a reward among the screens that derive from it. `Pay` places the effects,
 * blocks input and hands them to the claim, whose end hides the cards' bar and calls the screen
 * back.
 */
#include "game/screens/rewards/RewardScreen.h"

#include "framework/services/rewards/CurrencyFXUI.h"
#include "game/screens/rewards/Appear.h"
#include "game/screens/upgrades/DroneProgressBarWidget.h"
#include "game/world/hud/InputBlocker.h"

namespace game {

void RewardScreen::Awake() {
    // Kept because `Appear` sets the scale to zero and needs the size to grow back to.
    m_barScale = m_droneProgressBarWidget->Owner().LocalScale();
    m_droneProgressBarWidget->Owner().SetActive(false);
}

void RewardScreen::Pay(const RewardBase& reward, RewardBase::OverrideData data, engine::Vec3 source,
                       engine::Vec3 barPlace, std::function<void()> onPaid) {
    data.MainCurrencyFX = m_coinFx;
    data.HcCurrencyFX = m_hcFx;
    data.DroneProgressBarWidget = m_droneProgressBarWidget;
    data.CurrencyFXDisplayQuantityText = true;
    m_coinFx->Owner().SetPosition(source);
    m_hcFx->Owner().SetPosition(source);
    engine::Object& bar = m_droneProgressBarWidget->Owner();
    bar.SetPosition(barPlace);

    VeskLib::Get<InputBlocker>()->SetInputBlocked(true);
    // The callback holds no `this`, and checks that the bar still exists, as it may outlive the
    // screen.
    reward.Claim(data, [shown = engine::Ref(&bar), onPaid = std::move(onPaid)] {
        if (shown) shown->SetActive(false);
        onPaid();
    });
    // Asked after the claim: the bar was inactive until then, so an active one means that cards
    // are being paid.
    if (IsPayingCards()) Appear(bar, m_barScale).Ease(engine::EasingType::BACK_OUT);
}

bool RewardScreen::IsPayingCards() const {
    return m_droneProgressBarWidget->Owner().IsActiveSelf();
}

}  // namespace game
