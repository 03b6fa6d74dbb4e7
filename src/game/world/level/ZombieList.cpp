/*
 * Builds the list of zombies for one attempt at a level. The spawn table is rolled first, and a
 * procedural level then adds what its points buy by weighted random picks. Both steps append to
 * the same list, so bought zombies come after those of the table.
 */
#include "game/world/level/ZombieList.h"

#include <limits>

#include "engine/base/Log.h"
#include "framework/parameters/GameParameterList.h"
#include "game/combat/crowd/ZombieGameLevel.h"

namespace game {

namespace {

void AddSpawnTable(const ZombieGameLevel& level, std::vector<EZombieType>& zombies) {
    for (std::size_t kind = 0; kind < level.ZombieSpawnInfos.size(); ++kind) {
        const ZombieSpawnInfo& entry = level.ZombieSpawnInfos[kind];
        // One roll decides for the entire entry: with probability 0.25 and amount 4, a roll of 0.3
        // adds none and a roll of 0.2 adds all 4.
        if (engine::Random().Value() > entry.SpawnProbability) continue;
        zombies.insert(zombies.end(), std::max(entry.Amount, 0), static_cast<EZombieType>(kind));
    }
}

void SpendPoints(const ZombieGameLevel& level, std::vector<EZombieType>& zombies) {
    VeskLib::WeightedPool<EZombieType> kinds;
    float cheapest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < level.ZombiesWeights.Count(); ++i) {
        const EZombieType kind = level.ZombiesWeights.Data()[i];
        const int weight = level.ZombiesWeights.Weights().at(i);
        // Skipped before its price is asked, so a kind that PointsPerZombie throws for may stand
        // here with weight 0.
        if (weight <= 0) continue;
        kinds.Add(kind, weight);
        cheapest = std::min(cheapest, PointsPerZombie(kind));
    }
    if (cheapest <= 0) throw std::out_of_range("A zombie must cost points, or the budget never runs out");

    // The budget only falls, so a kind once too dear stays so and leaves the pool. With prices 2
    // and 5 and 6 points, a pick of 2 leaves 4, a pick of 5 is removed, and two more of 2 end at
    // 0.
    for (float budget = level.Points; budget >= cheapest && kinds.Count() > 0;) {
        const EZombieType kind = kinds.PickRandom();
        if (const float cost = PointsPerZombie(kind); cost <= budget) {
            zombies.push_back(kind);
            budget -= cost;
        } else {
            kinds.Remove(kind);
        }
    }
}

}  // namespace

float PointsPerZombie(EZombieType zombieType) {
    const VeskLib::GameParameterList& parameters = VeskLib::GameParameters();
    switch (zombieType) {
        case EZombieType::NORMAL: return parameters.NormalZombiePoints;
        case EZombieType::FAST: return parameters.FastZombiePoints;
        case EZombieType::FAT: return parameters.FatZombiePoints;
        case EZombieType::KAMIKAZE: return parameters.KamikazeZombiePoints;
        case EZombieType::SPITTER: return parameters.SpitterZombiePoints;
        case EZombieType::FROZEN: return parameters.FrozenZombiePoints;
        default: throw std::out_of_range("zombieType");
    }
}

std::vector<EZombieType> DrawZombieList(const ZombieGameLevel& level, int levelIndex) {
    std::vector<EZombieType> zombies;
    AddSpawnTable(level, zombies);
    if (!level.IsProcedural) return zombies;
    if (level.ZombiesWeights.Count() == 0) {
        engine::Log::Error("Level with index {} is procedural but has no zombies weights", levelIndex);
    } else {
        SpendPoints(level, zombies);
    }
    return zombies;
}

}  // namespace game
