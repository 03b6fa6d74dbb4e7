#pragma once

#include "framework/parameters/GameParameter.h"
#include "game/combat/weapons/WeaponType.h"

namespace game {

/// The game parameters of which every weapon has its own.
struct WeaponParameters {
    /// Throws std::out_of_range for a value that is no `WeaponType`.
    static WeaponParameters Of(WeaponType weaponType);

    const VeskLib::FloatParameter& damageUpgradePercentage;
    const VeskLib::FloatParameter& fireRateUpgradePercentage;
    const VeskLib::IntArrayParameter& upgradeCost;  ///< Entry i is the step from level i to the next.
    const VeskLib::IntParameter& goldCost;
};

}  // namespace game
