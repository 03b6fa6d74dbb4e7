/*
 * Checks object pools and random picks. A pool is registered under a source object and lends out
 * copies of it; a growing pool makes more when all are lent, a circular one hands its fixed set
 * round in turn. The random checks compare large samples with expected averages, with limits
 * several standard deviations wide.
 */
#include "engine/assets/Reflect.h"
#include "framework/core/pools/MasterPool.h"
#include "framework/core/pools/RandomUtil.h"
#include "framework/core/pools/WeightedPool.h"
#include "framework/core/utilities/Rotate.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

using engine::Object;

TEST(MasterPool, AGrowingPoolLendsEachInstanceToOneUserAtATime) {
    test::AppRun run;
    Rotate& source = *run.Spawn("Rotate: {m_speed: 5}").GetComponent<Rotate>();
    EXPECT_THROW(MasterPool::RetrieveObject(source), std::out_of_range);
    MasterPool::RegisterObject(source, false, 1);
    // Registering again changes nothing: the pool still lends first again after its return, which
    // a ring of nine would not.
    MasterPool::RegisterObject(source, true, 9);
    Rotate& first = MasterPool::SpawnObject(source, engine::kUp);
    Rotate& second = MasterPool::RetrieveObject(source);
    EXPECT_TRUE(first.Owner().IsActive() && first.Position() == engine::kUp && first.Speed() == 5);
    EXPECT_FALSE(second.Owner().IsActive());

    MasterPool::ReturnObject(source, first);
    // A second return is ignored without a warning. Had it been stored twice, both calls at the
    // end would lend first.
    MasterPool::ReturnObject(source, first);
    MasterPool::ReturnObject(source, source);
    EXPECT_THAT(run.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("doesn't seems to originate")));
    EXPECT_FALSE(first.Owner().IsActive());
    EXPECT_EQ(&MasterPool::RetrieveObject(source), &first);
    EXPECT_NE(&MasterPool::RetrieveObject(source), &first);
}

TEST(MasterPool, ACircularPoolGoesRoundAndReplacesWhatWasDestroyed) {
    test::TestRun run;
    const Object& source = Object::Create("Spark");
    MasterPool::RegisterObject(source, true, 2);
    const auto made = MasterPool::GetAllObjectsInPool(source);
    for (int turn : {0, 1, 0}) EXPECT_EQ(&MasterPool::RetrieveObject(source), made[turn].Get());
    // The second slot is next in turn, so the new object takes the place of the destroyed one.
    engine::Destroy(made[1]);
    run.Frames();
    const engine::Ref<Object> replacement = &MasterPool::SpawnObject(source, engine::kZero);
    EXPECT_THAT(MasterPool::GetAllObjectsInPool(source), testing::ElementsAre(made[0], replacement));
    MasterPool::DestroyPool(source);
    run.Frames();
    EXPECT_FALSE(made[0] || replacement);
}

TEST(WeightedPool, PicksByWeightAfterLoadingAddingAndRemoving) {
    test::TestRun run;
    auto pool =
        engine::ReadValue<WeightedPool<int>>(engine::ParseYaml("{m_weights: [1, 3, 0], m_data: [1, 2, 9]}", ""));
    pool.Add(3, 6);
    pool.Add(1, 50);
    // Drops the later of the two entries for 1: the total falls from 60 to 10, and 1 keeps its
    // loaded weight of 1.
    EXPECT_TRUE(pool.Remove(1));
    EXPECT_EQ(pool.TotalWeight(), 10);
    std::map<int, int> picks;
    for (int i = 0; i < 10000; ++i) ++picks[pool.PickRandom()];
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_NEAR(picks[1], 1000, 150);
    EXPECT_NEAR(picks[3], 6000, 200);

    pool.Clear();
    EXPECT_THROW(pool.PickRandom(), std::runtime_error);
    pool.Add(7, 0);
    EXPECT_EQ(pool.PickRandom(), 7);
    pool.Add(8, 0);
    // With two entries and a total of 0 no weight can decide, so the result is the type's default
    // value and neither entry.
    EXPECT_EQ(pool.PickRandom(), 0);
}

TEST(RandomUtil, PoissonCountsAverageTheirMean) {
    test::TestRun run;
    EXPECT_EQ(RandomUtil::Poisson(0), 0);
    int sum = 0;
    for (int i = 0; i < 5000; ++i) sum += RandomUtil::Poisson(3);
    EXPECT_NEAR(sum / 5000.0, 3, 0.1);
}

}  // namespace
}  // namespace VeskLib
