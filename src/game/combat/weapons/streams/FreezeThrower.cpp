/*
 * Reuses the flame thrower's cone and flame but sets a freeze share on each zombie and ignores the
 * damage; the share is worked out once per drone level.
 */
#include "game/combat/weapons/streams/FreezeThrower.h"

#include "framework/parameters/GameParameterList.h"
#include "game/combat/crowd/ZombieInfo.h"

namespace game {

void FreezeThrower::ApplyDroneLevelStats(int level) {
    const auto& formula = VeskLib::GameParameters().DroneFreezePercentageUpgradeFormula;
    m_freezePercentage = formula.Evaluate({{"drone_level", level}});
}

void FreezeThrower::ActionOnZombie(float, ZombieInfo& zombie) {
    zombie.SetFreezePercentage(m_freezePercentage);
}

}  // namespace game
