/*
 * Takes the playtest tour through the game's views and worlds and checks its record: nothing left
 * unshown, no missing text, no error in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "playtest/Session.h"
#include "playtest/tour/Tour.h"

namespace playtest {
namespace {

using testing::IsEmpty;

TEST(TourTest, EveryViewAndWorldShowsWithoutAnErrorOrAMissingText) {
    engine::Log::SetPrintThreshold(engine::Severity::Warning);
    Session session;
    const auto isWorld = [](const std::string& path) { return engine::Content::Document(path).Find("WorldTemplate"); };
    // The expected number is counted from the content itself, so a new world is covered without a
    // change here. Documents without a WorldTemplate are not counted.
    const auto worlds = std::ranges::count_if(engine::Content::List("worlds"), isWorld);

    const TourRecord record = Tour(session, false);

    EXPECT_THAT(record.not_shown, IsEmpty());
    // For these views it is not enough to have been shown: the tour must have reached them without
    // opening them directly.
    for (const char* view : {"Inventory", "GoldGunUpgradeScreen", "IAPShopScreen", "GameOverScreen", "BonusLevelRecap",
                             "WorldRecap", "BuyDroneModuleScreen"}) {
        EXPECT_THAT(record.opened_directly, testing::Not(testing::Contains(view)))
            << "a player must be able to get there";
    }
    EXPECT_THAT(record.missing_keys, IsEmpty());
    EXPECT_EQ(record.missing_texts, 0);
    EXPECT_EQ(record.worlds_shown, worlds);
    EXPECT_THAT(session.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace playtest
