#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/save/SaveRecords.h"

namespace engine {
class Texture;
}

namespace game {

class WorldLevel;
class WorldTheme;

/// The settings of one world: its place, its look, how far upgrades go in it, and how rich and how hard it is.
class WorldDefinition : public engine::Asset {
public:
    engine::Ref<WorldLevel> WorldTemplate;
    engine::Ref<game::WorldTheme> WorldTheme;
    int MaxBarricadeLevel = 0;
    int MaxDamageLevel = 0;
    int MaxFireRateLevel = 0;
    int MaxHealthLevel = 0;
    int MaxSpeedLevel = 0;
    int MaxTrapLevel = 0;
    int MaxNPCShooterLevel = 0;
    float CoinMultiplier = 1;          ///< On section costs, and on most coin rewards and prices.
    float UpgradePriceMultiplier = 1;  ///< On the prices of global and weapon upgrades.
    std::string ZombieHealthFormula = "[zombie_level] * 3 + 1";
    float MaxZombieSpeed = 4.5f;
    float ZombieDamageFactor = 1;
    engine::Ref<engine::Texture> Icon;  ///< On the level map.
    std::vector<DroneModuleSellableInfo> DroneModuleSellables;
    int WorldIndex = 0;  ///< Its place in the world list; the world manager sets it.

    DESCRIBE(WorldDefinition, (), WorldTemplate, WorldTheme, MaxBarricadeLevel, MaxDamageLevel, MaxFireRateLevel,
             MaxHealthLevel, MaxSpeedLevel, MaxTrapLevel, MaxNPCShooterLevel, CoinMultiplier, UpgradePriceMultiplier,
             ZombieHealthFormula, MaxZombieSpeed, ZombieDamageFactor, Icon, DroneModuleSellables)
};

}  // namespace game
