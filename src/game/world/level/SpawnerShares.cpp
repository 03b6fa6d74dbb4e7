/*
 * Deals a level's zombies out over its spawners and then hands the spawners back one zombie at a
 * time. Weights decide how likely a spawner is to be picked, shares how often it still can be.
 * After ShareOut both hold the same spawners, and Drop removes from both, so a pick always has a
 * share left.
 */
#include "game/world/level/SpawnerShares.h"

#include "framework/core/collections/CollectionHelper.h"
#include "game/combat/crowd/ZombieSpawner.h"

namespace game {

namespace {

constexpr int kSmallestShare = 5;
constexpr int kFavouriteWeightPerSpawner = 3;

}  // namespace

void SpawnerShares::ShareOut(std::vector<Spawner>& spawners, int zombies) {
    Weigh(spawners);
    m_zombiesPerSpawner.clear();
    if (spawners.empty()) return;
    for (const Spawner& spawner : spawners) m_zombiesPerSpawner[spawner] = 0;
    for (int i = 0; i < zombies; ++i) ++m_zombiesPerSpawner[m_weightedSpawners.PickRandom()];
    HandOnSmallShares(spawners);
    for (const Spawner& spawner : spawners) {
        if (ShareOf(spawner) == 0) Drop(spawner);
    }
}

void SpawnerShares::Weigh(std::vector<Spawner>& spawners) {
    m_weightedSpawners.Clear();
    const int count = static_cast<int>(spawners.size());
    if (count <= 2) {
        for (const Spawner& spawner : spawners) m_weightedSpawners.Add(spawner, 1);
        return;
    }
    VeskLib::CollectionHelper::Shuffle(spawners);
    m_weightedSpawners.Add(spawners.front(), count * kFavouriteWeightPerSpawner);
    const int half = engine::RoundToInt(count * 0.5);
    // Of ten spawners the first weighs 30 and the others 1 to 4 each, as the upper bound of 5 is
    // exclusive.
    for (int i = 1; i < count; ++i) m_weightedSpawners.Add(spawners[i], engine::Random().Range(1, half));
}

// Goes round in order, so a share can grow on the way: 12, 3, 2 becomes 12, 0, 5. The last hands
// on to the first, and a lone spawner gets its own share back.
void SpawnerShares::HandOnSmallShares(const std::vector<Spawner>& spawners) {
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        if (ShareOf(spawners[i]) >= kSmallestShare) continue;
        const int share = std::exchange(m_zombiesPerSpawner[spawners[i]], 0);
        m_zombiesPerSpawner[spawners[(i + 1) % spawners.size()]] += share;
    }
}

SpawnerShares::Spawner SpawnerShares::Take() {
    if (m_weightedSpawners.Count() == 0) return nullptr;
    const Spawner spawner = m_weightedSpawners.PickRandom();
    if (--m_zombiesPerSpawner[spawner] <= 0) Drop(spawner);
    return spawner;
}

void SpawnerShares::Remove(Spawner spawner) {
    if (!m_zombiesPerSpawner.contains(spawner)) return;
    const int share = ShareOf(spawner);
    Drop(spawner);
    // The share moves whole to one spawner, so the number of zombies still to come is kept. With
    // no spawner left it is lost here, and LevelLogic shares out anew.
    if (m_weightedSpawners.Count() > 0) m_zombiesPerSpawner[m_weightedSpawners.PickRandom()] += share;
}

int SpawnerShares::ShareOf(Spawner spawner) const {
    const int* share = m_zombiesPerSpawner.Find(spawner);
    return share ? *share : 0;
}

void SpawnerShares::Drop(Spawner spawner) {
    m_weightedSpawners.Remove(spawner);
    m_zombiesPerSpawner.erase(spawner);
}

}  // namespace game
