/*
 * Turns the claim of this prize into DroneManager's unlocking of the drone.
 */
#include "game/combat/drone/DroneReward.h"

#include "framework/core/registry/Singleton.h"
#include "game/combat/drone/DroneManager.h"

namespace game {

void DroneReward::ClaimReward() {
    VeskLib::Get<DroneManager>()->UnlockDrone();
}

}  // namespace game
