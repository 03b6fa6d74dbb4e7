/*
 * Checks three rules by calling them directly, without playing a level: which zombies a level's
 * table and points yield, how a number of zombies is shared among spawners, and where the level
 * map's window starts. The fixture keeps a session alive for the parameters and the error log, and
 * lends out pointers to its own spawners. The map rule is plain arithmetic and needs no fixture.
 */
#include <limits>

#include "game/combat/crowd/ZombieGameLevel.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/screens/level_map/LevelMapUIScrollable.h"
#include "game/world/level/SpawnerShares.h"
#include "game/world/level/ZombieList.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using enum EZombieType;
using testing::ElementsAre;

/// The game's parameters and generator, without its scene.
class LevelRules : public testing::Test {
protected:
    std::vector<SpawnerShares::Spawner> Spawners(int count) {
        std::vector<SpawnerShares::Spawner> spawners;
        for (int i = 0; i < count; ++i) spawners.emplace_back(&m_spawners.at(i));
        return spawners;
    }

    playtest::Session m_session;
    std::array<ZombieSpawner, 6> m_spawners;
};

TEST_F(LevelRules, TheListHoldsTheTableAndThenWhatTheBudgetBuys) {
    ZombieGameLevel level;
    level.ZombieSpawnInfos = {{.Amount = 0}, {.Amount = 9, .SpawnProbability = 0}, {.Amount = 0}, {.Amount = 2}};
    level.IsProcedural = true;
    // Without weights the points buy nothing. The list is just the two from the last row, as the
    // row of 9 has probability 0.
    level.Points = 40.5f * PointsPerZombie(NORMAL);
    EXPECT_THAT(DrawZombieList(level, 3), ElementsAre(BOSS, BOSS));
    EXPECT_THAT(m_session.TakeErrors(), ElementsAre("Level with index 3 is procedural but has no zombies weights"));

    level.ZombiesWeights.Add(NORMAL, 1);
    level.ZombiesWeights.Add(FAST, 0);
    level.ZombiesWeights.Add(SPITTER, 5);
    const std::vector<EZombieType> zombies = DrawZombieList(level, 3);
    // The first two entries come from the table and cost no points, so the sum starts at index 2.
    // A remainder below the price of a NORMAL shows that buying went on as long as it could.
    float left = level.Points;
    for (std::size_t i = 2; i < zombies.size(); ++i) left -= PointsPerZombie(zombies[i]);
    EXPECT_GE(left, 0);
    EXPECT_LT(left, PointsPerZombie(NORMAL));
    EXPECT_EQ(std::ranges::count(zombies, FAST), 0);

    level.ZombiesWeights.Add(BOSS, 1);
    EXPECT_THROW(DrawZombieList(level, 3), std::out_of_range);
}

TEST_F(LevelRules, EveryZombieGetsASpawnerEvenWhenOneLeaves) {
    for (const auto& [count, zombies] : {std::pair{1, 3}, {2, 4}, {2, 40}, {6, 12}, {6, 200}}) {
        SCOPED_TRACE(fmt::format("{} spawners, {} zombies", count, zombies));
        std::vector<SpawnerShares::Spawner> spawners = Spawners(count);
        SpawnerShares shares;
        shares.ShareOut(spawners, zombies);
        if (zombies < 5) {
            EXPECT_EQ(shares.ShareOf(spawners.front()), zombies);
        }
        if (zombies == 200) {
            EXPECT_GT(shares.ShareOf(spawners.front()), zombies / 2);
        }

        // In the larger cases the front spawner leaves, and its share must come out of the others.
        // A null leaver takes nobody out.
        const SpawnerShares::Spawner leaver = zombies >= 40 ? spawners.front() : nullptr;
        shares.Remove(leaver);
        int released = 0;
        for (SpawnerShares::Spawner next; (next = shares.Take()); ++released) EXPECT_NE(next.Get(), leaver.Get());
        EXPECT_EQ(released, zombies);
    }
}

TEST(LevelMap, TheWindowFollowsTheLevelInsideItsWorld) {
    constexpr int kEndless = std::numeric_limits<int>::max() - 1;
    // The window holds 10 levels with the current one fifth: 30 gives 30 - 4 = 26. It stops at the
    // world's end, so 46 gives 49 - 9 = 40. A short world reaches back before its start, 24 - 9 =
    // 15, but not below 0.
    const struct {
        int current, worldStart, worldEnd, expected;
    } kCases[] = {{22, 20, 49, 20}, {30, 20, 49, 26}, {46, 20, 49, 40},
                  {21, 20, 24, 15}, {2, 0, 4, 0},     {-1, 0, kEndless, 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(LevelWindowStart(c.current, c.worldStart, c.worldEnd, 10, 5), c.expected) << c.current;
}

}  // namespace
}  // namespace game
