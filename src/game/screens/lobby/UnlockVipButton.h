#pragma once

#include "framework/core/registry/Singleton.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/screens/offers/FullscreenOrigin.h"

namespace game {

/// Hands over the skin that comes with VIP, and reports from where the offer was reached.
class UnlockVipButton : public engine::Component {
public:
    void UnlockVip() {
        VeskLib::Get<PlayerSkin>()->ApplySkin(EPlayerSkinType::VIP);
        VeskLib::Get<VeskLib::AnalyticManager>()->TrackDesignEvent(
            fmt::format("IAPOrigin:VIP:{}", engine::EnumName(FullscreenOrigin("vip_subscription"))));
    }

    DESCRIBE(UnlockVipButton, (), UnlockVip)
};

}  // namespace game
