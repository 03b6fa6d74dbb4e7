#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace VeskLib {
class TranslateText;
}

namespace game {

class BuyDroneModuleSellerButton;
class DroneModuleMerchantTrigger;

/// The module seller's counter: a button for each offer, and the time until there are new ones.
class BuyDroneModuleScreen : public engine::Component {
public:
    void Setup(DroneModuleMerchantTrigger& merchant);
    engine::Ref<DroneModuleMerchantTrigger> Merchant() const { return m_droneModuleMerchantTrigger; }
    void RefreshButtons();

private:
    void Update() override;

    engine::Ref<VeskLib::TranslateText> m_timerText;
    std::vector<engine::Ref<BuyDroneModuleSellerButton>> m_buyDroneModuleSellerButtons;

    engine::Ref<DroneModuleMerchantTrigger> m_droneModuleMerchantTrigger;

    DESCRIBE(BuyDroneModuleScreen, (), m_timerText, m_buyDroneModuleSellerButtons)
};

}  // namespace game
