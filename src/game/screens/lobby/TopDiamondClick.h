#pragma once

#include "engine/scene/Component.h"
#include "publishing/edition/GameCtrl.h"

namespace game {

/// While it is enabled, the gem counter doesn't open the shop. No two that can be enabled together share an index.
class TopDiamondClick : public engine::Component {
    void OnEnable() override { Relay::GameCtrl::Flags().CanClickTopDiamond.at(index) = false; }
    void OnDisable() override { Relay::GameCtrl::Flags().CanClickTopDiamond.at(index) = true; }

    int index = 0;

    DESCRIBE(TopDiamondClick, (), index)
};

}  // namespace game
