#pragma once

#include "engine/platform/DateTime.h"
#include "game/world/merchants/MerchantTrigger.h"

namespace game {

class BuyDroneModuleScreen;
class DroneModuleMerchantRewardLayout;

/// The trader of module cards, who appears with the drone. The offers are in the save, and are renewed at an interval
/// and in each new world.
class DroneModuleMerchantTrigger : public MerchantTrigger {
public:
    /// When the saved offers are to be renewed.
    static engine::DateTime NextRefresh();
    /// One offer of each rarity, then any. A world's first offers come from its own list, later ones from the lists of
    /// all the worlds so far.
    void RefreshSellableModules(bool isWorldFirstRefresh);
    void CheckForModuleRefresh();
    engine::Ref<DroneModuleMerchantRewardLayout> RewardLayout() const { return m_rewardLayout; }

private:
    void Start() override;
    void Update() override;
    void OnPlayerEnter() override;
    void Appear();
    BuyDroneModuleScreen& Screen() const;

    int m_maxItemsSold = 3;
    engine::Ref<DroneModuleMerchantRewardLayout> m_rewardLayout;

    DESCRIBE(DroneModuleMerchantTrigger, (MerchantTrigger), m_maxItemsSold, m_rewardLayout)
};

}  // namespace game
