#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Lays the cards on offer out in a row along its x axis.
class DroneModuleMerchantRewardLayout : public engine::Component {
public:
    void RefreshLayout();
    void OnModuleBought(int index);

private:
    float m_width = 1;

    std::vector<engine::Ref<engine::Object>> m_droneModuleInstances;  // in the order of the offers

    DESCRIBE(DroneModuleMerchantRewardLayout, (), m_width)
};

}  // namespace game
