#pragma once

#include <string>

#include "framework/core/registry/Singleton.h"
#include "publishing/ads/AD.h"
#include "publishing/edition/GameCtrl.h"

namespace game {

/// The popup that offers gems for a video. It registers as the singleton of this interface.
class IGemsOffer {
public:
    virtual ~IGemsOffer() = default;
    virtual void Show() = 0;
};

/// What a button does when the player lacks the gems: it offers some if that placement has a video, or else says so.
inline void ReportGemShortage(const std::string& placement) {
    const engine::Ref<IGemsOffer> offer = VeskLib::Get<IGemsOffer>();
    if (offer && Relay::AD::IsVideoReady(placement)) return offer->Show();
    Relay::GameCtrl::ShowTip("钻石不足");
}

}  // namespace game
