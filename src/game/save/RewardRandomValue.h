#pragma once

#include "engine/base/Describe.h"
#include "game/combat/drone/DroneModuleType.h"

namespace game {

/// Some cards of one drone module.
struct DroneLoot {
    EDroneModuleType ModuleType = EDroneModuleType::RIFLE;
    int Quantity = 0;

    DESCRIBE(DroneLoot, (), ModuleType, Quantity)
};

BOOST_DEFINE_ENUM_CLASS(ERewardRandomValueKind, NONE, INT, DRONE_LOOT)

/// What a random reward drew when it was offered, kept so that the same amount is shown and paid later.
struct RewardRandomValue {
    ERewardRandomValueKind Kind = ERewardRandomValueKind::NONE;
    int IntValue = 0;  // for INT
    DroneLoot Loot;    // for DRONE_LOOT

    DESCRIBE(RewardRandomValue, (), Kind, IntValue, Loot)
};

}  // namespace game
