#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Places the premium and the pro merchant from a view, by the packs earned. A merchant needs one controller only:
/// those of the shipped worlds have `IAPMerchantSpawn`.
class IAPPackManager : public VeskLib::UIBehaviour {
private:
    void Start() override { Refresh(); }
    void VisibleUpdate() override;
    void Refresh();

    engine::Ref<engine::Object> m_premiumPackMerchant, m_proPackMerchant;
    float m_lastRefreshTime = 0;  // real time

    DESCRIBE(IAPPackManager, (VeskLib::UIBehaviour), m_premiumPackMerchant, m_proPackMerchant)
};

}  // namespace game
