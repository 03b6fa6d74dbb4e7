#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Deactivates its object once the starter pack is no longer on offer.
class StarterPackMerchant : public engine::Component {
public:
    /// Whether the hours of the offer, counted from the first start, have run out.
    static bool IsOfferOver();
    void RefreshTimer();

private:
    void Start() override { RefreshTimer(); }
    void Update() override;

    float m_lastRefreshTime = 0;  // real time

    DESCRIBE(StarterPackMerchant, ())
};

}  // namespace game
