/*
 * Adds the rewards, mission handlers, settings and managers of the meta game to the type registry.
 * The calls are grouped by subject, and a new type of one of these kinds belongs in the matching
 * group.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Sprite.h"
#include "game/meta/daily_reward/DailyRewardManager.h"
#include "game/meta/daily_reward/DailyRewardSettings.h"
#include "game/meta/deals/DailyDeal.h"
#include "game/meta/energy/EnergyManager.h"
#include "game/meta/energy/LifeManager.h"
#include "game/meta/missions/AchievementManager.h"
#include "game/meta/missions/BaseMissions.h"
#include "game/meta/missions/KillMissions.h"
#include "game/meta/missions/LevelMissions.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/missions/WeaponMissions.h"
#include "game/meta/rewards/CurrencyRewards.h"
#include "game/meta/rewards/DroneModuleRewards.h"
#include "game/meta/rewards/RewardSkin.h"
#include "game/world/worlds/WorldDefinition.h"

namespace game {

void RegisterMetaTypes(engine::TypeRegistry& types) {
    // DailyRewardSettings holds its rewards through pointers to RewardBase, so the concrete kinds
    // have to be named here.
    types.Add<RewardCurrency, RewardCurrencyRandom, RewardDroneModule, RewardDroneModuleRandom, RewardSkin>();
    types.Add<MissionHandlerKillZombie, MissionHandlerKillSpecificZombie, MissionHandlerKillZombieByDrone,
              MissionHandlerKillZombieByTrap, MissionHandlerKillZombieInArena, MissionHandlerKillZombieWeapon>();
    types.Add<MissionHandlerFinishLevel, MissionHandlerFinishWorld, MissionHandlerFinishArenaWaves,
              MissionHandlerEnterArena>();
    types.Add<MissionHandlerRepairBarricade, MissionHandlerUnlockSection, MissionHandlerUpgrade,
              MissionHandlerUnlockWeapon, MissionHandlerUpgradeWeapon>();
    // Each list of missions or achievements stands beside the manager of the same subject.
    types.Add<MissionList, MissionManager, AchievementList, AchievementManager>();
    // DailyRewardManager reads DailyRewardSettings as soon as it wakes, and cannot build a week
    // without it.
    types.Add<DailyRewardSettings, DailyRewardManager, DailyDealsList, EnergyManager, LifeManager>();
}

}  // namespace game
