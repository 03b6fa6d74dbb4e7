#pragma once

#include <string>

#include "game/world/merchants/MerchantTrigger.h"

namespace game {

/// The trader of one pack, whose screen then knows that it was opened from here.
class IAPMerchantTrigger : public MerchantTrigger {
    void OnPlayerEnter() override;

    std::string m_product;

    DESCRIBE(IAPMerchantTrigger, (MerchantTrigger), m_product)
};

}  // namespace game
