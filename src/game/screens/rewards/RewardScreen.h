#pragma once

#include "framework/ui/views/UIBehaviour.h"
#include "game/meta/rewards/RewardBase.h"

namespace game {

/// Base of the screens on which rewards are claimed: it holds the effects that pay them.
class RewardScreen : public VeskLib::UIBehaviour {
protected:
    /// A class that overrides it calls this one too.
    void Awake() override;

    /// Blocks all input, and pays with the currencies flying from `source` and the cards' bar at `barPlace`.
    /// `onPaid` runs once everything is paid, even if the screen is gone by then, and must free the input.
    void Pay(const RewardBase& reward, RewardBase::OverrideData data, engine::Vec3 source, engine::Vec3 barPlace,
             std::function<void()> onPaid);
    bool IsPayingCards() const;

private:
    engine::Ref<VeskLib::CurrencyFXUI> m_coinFx, m_hcFx;
    engine::Ref<DroneProgressBarWidget> m_droneProgressBarWidget;
    engine::Vec3 m_barScale = engine::kOne;

    DESCRIBE(RewardScreen, (VeskLib::UIBehaviour), m_coinFx, m_hcFx, m_droneProgressBarWidget)
};

}  // namespace game
