#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "framework/core/pools/WeightedPool.h"

namespace game {

class ZombieSpawner;

/// How a level's zombies are shared out over its spawners. Everything here draws from the run's generator.
class SpawnerShares {
public:
    using Spawner = engine::Ref<ZombieSpawner>;

    /// Of three or more spawners, which it shuffles, the first gets most. A share too small to look like an attack is
    /// handed on to the next.
    void ShareOut(std::vector<Spawner>& spawners, int zombies);
    /// The spawner of the next zombie, whose share shrinks by it. None when no share is left.
    Spawner Take();
    /// What was left of its share goes to one of the others.
    void Remove(Spawner spawner);
    int ShareOf(Spawner spawner) const;
    bool IsEmpty() const { return m_weightedSpawners.Count() == 0; }

private:
    void Weigh(std::vector<Spawner>& spawners);
    void HandOnSmallShares(const std::vector<Spawner>& spawners);
    void Drop(Spawner spawner);

    VeskLib::WeightedPool<Spawner> m_weightedSpawners;
    engine::OrderedMap<Spawner, int> m_zombiesPerSpawner;
};

}  // namespace game
