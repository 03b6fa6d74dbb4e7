#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/formula/Formula.h"
#include "engine/scene/Component.h"
#include "game/world/upgrades/UpgradeType.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(EUpgradePurchaseResponse, NOT_ENOUGH_MONEY, MAX_LEVEL, VALID)

/// The singleton that prices, caps and sells the global upgrades. Their levels are in the save and start at 0.
/// Prices and caps throw std::out_of_range for a value that is no `EUpgradeType`.
class UpgradeSystem : public engine::Component {
public:
    static constexpr int kExecutionOrder = -1;

    int GetUpgradeLevel(EUpgradeType type) const;
    /// The lower of the game's limit and the current world's.
    int GetUpgradeMaxLevel(EUpgradeType type) const;
    /// Coins for the step from `level` to the next.
    int GetUpgradePrice(EUpgradeType type, int level) const;
    int GetUpgradePrice(EUpgradeType type) const { return GetUpgradePrice(type, GetUpgradeLevel(type)); }
    /// Holds `level` against the cap, and the coins against the price at the saved level.
    EUpgradePurchaseResponse CanUpgrade(EUpgradeType type, int level) const;
    EUpgradePurchaseResponse CanUpgrade(EUpgradeType type) const { return CanUpgrade(type, GetUpgradeLevel(type)); }

    /// Raises the level by one, or silently does nothing.
    void Upgrade(EUpgradeType type, bool isFree);
    /// Heeds no cap and takes no coins.
    void SetUpgradeLevel(EUpgradeType type, int newLevel);
    /// Tells the publisher's statistics that the upgrade has reached that level.
    void MyGameTj(EUpgradeType type, int level) const;

    engine::Event<EUpgradeType> OnUpgrade;

private:
    void Awake() override;

    std::vector<engine::Formula> m_priceFormulas;  // by type, as they were at the start

    DESCRIBE(UpgradeSystem, ())
};

}  // namespace game
