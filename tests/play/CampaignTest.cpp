/*
 * Lets a bot play the shipped campaign and judges the balance by its records: attempts, seconds,
 * purchases, breaches and peak crowds. Play runs one session and returns the records, the reason
 * for a failure and a hash of the final state, from which the tests judge fairness, repeatability
 * and the fate of a player who buys nothing. LongArsenal starts later in the game instead, and
 * tries one weapon in one level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/world/upgrades/UpgradeSystem.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "playtest/bot/Campaign.h"
#include "support/GameFixture.h"
#include "support/ShippedLevels.h"

namespace playtest {
namespace {

using game::WeaponType;
using testing::IsEmpty;
using enum game::EUpgradeType;
using enum game::WeaponType;

struct Campaign {
    std::vector<LevelRecord> levels;
    // Empty if the bot got through; otherwise the levels recorded before the failure are still
    // there.
    std::string failure;
    std::string hash;
};

/// From a fresh save. No error may be logged.
Campaign Play(int levels, Spending spending, SessionOptions options = {}) {
    engine::Log::SetPrintThreshold(engine::Severity::Warning);
    Session session(std::move(options));
    Campaign campaign;
    try {
        // Each record is copied as it comes in, so an exception later in the run does not lose it.
        PlayCampaign(session, levels, spending, [&](const LevelRecord& level) { campaign.levels.push_back(level); });
    } catch (const Failure& failure) {
        // Kept and not passed on, because for one of the tests losing is the right outcome.
        campaign.failure = failure.what();
    }
    // Has to be taken before Quit, while the game's state still exists.
    campaign.hash = StateHash();
    session.Quit();
    // Asked after Quit, so that errors logged while shutting down count too.
    EXPECT_THAT(session.TakeErrors(), IsEmpty());
    return campaign;
}

// Expects the records in the order of play, since the run of levels without a purchase is counted
// from one to the next.
void ExpectFairLevels(const std::vector<LevelRecord>& levels) {
    int withoutPurchase = 0;
    for (const LevelRecord& level : levels) {
        SCOPED_TRACE("level index " + std::to_string(level.level));
        EXPECT_LE(level.attempts, 4);
        // The arena is exempt from the time limits, as it goes on until the player falls.
        if (!level.arena) {
            EXPECT_THAT(level.seconds, testing::AllOf(testing::Ge(15), testing::Le(120)));
        }
        // Any purchase sets the count back to 0. Nothing, nothing, something, nothing gives 1, 2,
        // 0, 1, and the fourth level in a row without a purchase fails.
        withoutPurchase = level.bought.empty() ? withoutPurchase + 1 : 0;
        EXPECT_LE(withoutPurchase, 3);
    }
}

TEST(Campaign, TheFirstWorldIsWonAndTheSameSeedGivesTheSameGame) {
    // Worlds and levels are counted from 0, so the index of the second world's first level is also
    // the number of levels in the first world.
    const Campaign first = Play(test::levels::FirstOfWorld(1), Spending::Sensible, {.seed = 5});
    ASSERT_EQ(first.failure, "");
    ExpectFairLevels(first.levels);
    EXPECT_THAT(first.levels.front().peak_zombies, testing::AllOf(testing::Ge(7), testing::Le(13)));
    EXPECT_EQ(first.levels.back().weapon, "SHOTGUN");

    // The hash covers the outcome of the whole run, so a single comparison at the end is enough.
    EXPECT_EQ(Play(test::levels::FirstOfWorld(1), Spending::Sensible, {.seed = 5}).hash, first.hash);
}

TEST(LongCampaign, ACarefulPlayerGetsThroughWithAStruggle) {
    const Campaign campaign = Play(test::levels::Count(), Spending::Sensible);
    ASSERT_EQ(campaign.failure, "");
    ExpectFairLevels(campaign.levels);

    std::map<int, std::vector<LevelRecord>> worlds;
    for (const LevelRecord& level : campaign.levels) worlds[level.world].push_back(level);
    ASSERT_EQ(worlds.size(), 6u);
    for (const auto& [world, levels] : worlds) {
        SCOPED_TRACE("world " + std::to_string(world));
        // Looks at the middle level, index 5 of 11 for example: halfway through a world there must
        // still be something to save for.
        EXPECT_GT(levels[levels.size() / 2].for_sale, 0);
        // With a projection, max returns the whole record and not the number, so the field is read
        // once more.
        EXPECT_GT(std::ranges::max(levels, {}, &LevelRecord::breaches).breaches, 0);
    }
    // At least one level must have been lost and tried again, or the campaign is too easy.
    EXPECT_GT(std::ranges::max(campaign.levels, {}, &LevelRecord::attempts).attempts, 1);
    // Arenas count as 0 here, so that their crowds cannot stand in for a regular horde.
    const auto regularPeak = [](const LevelRecord& level) { return level.arena ? 0 : level.peak_zombies; };
    EXPECT_GE(std::ranges::max(worlds[5], {}, regularPeak).peak_zombies, 300);
}

TEST(LongCampaign, OneWhoBuysNothingIsStoppedEarly) {
    const Campaign campaign = Play(test::levels::FirstOfWorld(2), Spending::Frugal);
    // An empty failure would mean that the bot got through without buying, so the test stops here.
    ASSERT_THAT(campaign.failure, testing::HasSubstr("lost level"));
    EXPECT_GE(campaign.levels.back().level, 2);  // not before the tutorial has shown what to buy
}

/// A weapon, the world that sells it (counted from 0), and how far into that world it is tried.
struct Arrival {
    WeaponType weapon;
    int world;
    int levelsIn;
};

class LongArsenal : public game::GameFixture, public testing::WithParamInterface<Arrival> {};

/// Fresh from its stand, in a base of one room, with three quarters of the world's upgrades.
TEST_P(LongArsenal, AWeaponWinsALevelOfTheWorldThatSellsIt) {
    const auto [weapon, world, levelsIn] = GetParam();
    const int level = test::levels::FirstOfWorld(world) + levelsIn;
    Boot({.level = level, .prepare = [weapon = weapon](game::GameSaveData& save) {
              // Edits the save itself, so the weapon counts as owned without having been bought.
              save.AllWeaponData[weapon] = {.Discovered = true, .Unlocked = true};
              save.CurrentWeapon = save.LastEquippedUnlockedWeapon = weapon;
          }});
    game::UpgradeSystem& upgrades = *VeskLib::Get<game::UpgradeSystem>();
    for (const auto type : {DAMAGE, FIRE_RATE, PLAYER_HEALTH, BARRICADE_HEALTH}) {
        // The product is formed first and then rounded down: a maximum of 10 gives 30 / 4 = 7.
        // With 3 / 4 worked out first it would be 0.
        upgrades.SetUpgradeLevel(type, upgrades.GetUpgradeMaxLevel(type) * 3 / 4);
    }
    // The goal is a number of levels counted from the start of the game, so level + 1 ends the run
    // after this one level. A defeat that the bot gives up on is thrown as a Failure, and nothing
    // here catches it.
    PlayCampaign(Game(), level + 1, Spending::Frugal, [](const LevelRecord& record) {
        EXPECT_LE(record.attempts, 2);
        EXPECT_LE(record.seconds, 75);
    });
}

// {KATANA, 2, 1} is tried in the second level of the third world: index FirstOfWorld(2) + 1.
const Arrival kArrivals[] = {{SHOTGUN, 0, 5},
                             {DESERT_EAGLE, 1, 5},
                             {UZI, 1, 5},
                             {KATANA, 2, 1},
                             {ROCKET_LAUNCHER, 2, 1},
                             {FLAME_THROWER, 3, 1},
                             {SHURIKEN, 3, 1},
                             {CROSSBOW, 4, 1},
                             {GRENADE_LAUNCHER, 4, 1},
                             {MINIGUN, 5, 1},
                             {LASERGUN, 5, 1},
                             {LIGHT_SABER, 5, 1},
                             {QUAD_ROCKET_LAUNCHER, 5, 1},
                             {THUNDER_HAMMER, 5, 1}};
// Names the cases after their weapons and not by number, so a failure shows at once which one is
// too weak.
INSTANTIATE_TEST_SUITE_P(, LongArsenal, testing::ValuesIn(kArrivals),
                         [](const auto& test) { return std::string(engine::EnumName(test.param.weapon)); });

}  // namespace
}  // namespace playtest
