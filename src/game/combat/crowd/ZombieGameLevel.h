#pragma once

#include <vector>

#include "framework/core/pools/WeightedPool.h"
#include "framework/services/levels/BaseLevel.h"
#include "game/combat/crowd/ZombieType.h"

namespace game {

struct ZombieSpawnInfo {
    int Amount = 0;
    /// The chance that the kind takes part at all.
    float SpawnProbability = 1;

    DESCRIBE(ZombieSpawnInfo, (), Amount, SpawnProbability)
};

/// Which zombies a level sends, and how fast.
class ZombieGameLevel : public VeskLib::BaseLevel {
public:
    /// Whether the tag of the level that is loaded contains "boss".
    static bool IsCurrentLevelBoss();

    /// The share of the running level's zombies that are dead; 0 before it has any.
    float GetCompletionPercent() const override;

    float LevelDifficultyFactor = 1;
    float ZombieSpeedFactor = 1;
    /// Indexed by `EZombieType`.
    std::vector<ZombieSpawnInfo> ZombieSpawnInfos;
    /// Seconds over which all of them are released.
    float ZombieSpawnTime = 0;
    /// A procedural level adds zombies, drawn by weight, until its points are spent.
    bool IsProcedural = false;
    float Points = 0;
    VeskLib::WeightedPool<EZombieType> ZombiesWeights;

    DESCRIBE(ZombieGameLevel, (VeskLib::BaseLevel), LevelDifficultyFactor, ZombieSpeedFactor, ZombieSpawnInfos,
             ZombieSpawnTime, IsProcedural, Points, ZombiesWeights)
};

}  // namespace game
