#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A pitch that three pack traders share: it shows the one whose pack the player should be offered next.
class IAPMerchantSpawn : public engine::Component {
public:
    void RefreshTimer();

private:
    void Start() override { RefreshTimer(); }
    void Update() override;

    engine::Ref<engine::Object> m_starterPackMerchant;
    engine::Ref<engine::Object> m_premiumPackMerchant;
    engine::Ref<engine::Object> m_proPackMerchant;

    float m_lastRefreshTime = 0;  // game time

    DESCRIBE(IAPMerchantSpawn, (), m_starterPackMerchant, m_premiumPackMerchant, m_proPackMerchant)
};

}  // namespace game
