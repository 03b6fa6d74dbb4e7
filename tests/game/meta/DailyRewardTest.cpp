/*
 * Plays the daily reward calendar through the save, a clock it moves and taps on the screen, and
 * checks when a day opens, what a claim changes and which rewards a week is made of. The helpers
 * reach into the running game's save and managers, so a test has to boot before it uses them. The
 * save counts days from zero and the screen's elements from one, so a tap on "Day2/Vip" is about
 * Day(1).
 */
#include <set>

#include "game/meta/daily_reward/DailyRewardManager.h"
#include "game/meta/daily_reward/DailyRewardSettings.h"
#include "publishing/gifts/Gifts.h"
#include "publishing/gifts/MyGameDataManager.h"
#include "support/MetaFixture.h"

namespace game {
namespace {

using namespace Shortcuts;

class DailyRewardTest : public MetaFixture {
protected:
    static DailyRewardDayData& Day(int day) { return *DailyRewardManager::Day(day); }
    // Writes what a claim leaves in the save, the mark and the time, and pays nothing out. The
    // next opening is reckoned from that time.
    static void ClaimToday() {
        Day(Save().DailyRewardDay).ClaimedStandard = true;
        Save().LastDailyRewardClaim = engine::DateTime::Now();
    }
    static void BecomeVip() {
        auto& gifts = Relay::MyGameDataManager::inst();
        while (!gifts.VipUnlocked()) gifts.SetMonsterData(Relay::kVipGift);
    }
    // The old days are cleared first, so that RefreshReward has to fill the list for the given
    // week.
    static void Rebuild(int week) {
        Save().DailyRewardWeek = week;
        Save().DailyRewardData.clear();
        Get<DailyRewardManager>()->RefreshReward();
    }
};

TEST_F(DailyRewardTest, OneDayOpensAtTenOnTheDayAfterAClaim) {
    BootMeta();
    Game().MoveClock(5 * kDay);
    SkipTo(9.5);
    EXPECT_EQ(Save().DailyRewardDay, 0) << "missed days wait";
    ClaimToday();
    // From 9:30 the clock goes to 23:54 on the day of the claim and then to 9:59 the next morning,
    // just short of ten.
    SkipTo(23.9);
    SkipTo(9.99);
    EXPECT_EQ(Save().DailyRewardDay, 0);
    // However long the wait, a single claim opens a single day.
    Game().MoveClock(3 * kDay);
    Game().Wait(1);
    EXPECT_EQ(Save().DailyRewardDay, 1);
}

TEST_F(DailyRewardTest, AVipsRewardsOpenAtOnceAndHoldTheCalendarButForTheFirstDay) {
    BootMeta();
    Open("OpenDailyReward", "DailyRewardScreen");
    BecomeVip();
    // Day(0) has only its standard reward claimed, yet Day(1) opens. From Day(1) on, an unclaimed
    // VIP reward holds the calendar, as the next step shows.
    ClaimToday();
    Game().MoveClock(2 * kDay);
    Game().Frames();
    ASSERT_EQ(Save().DailyRewardDay, 1);

    Claim("Day2/Standard");
    Game().MoveClock(2 * kDay);
    Game().Frames();
    EXPECT_EQ(Save().DailyRewardDay, 1);
    // Day(2) has not opened yet, so this tap must change nothing.
    Claim("Day3/Vip");
    Claim("Day2/Vip");
    EXPECT_TRUE(Day(1).ClaimedVIP);
    EXPECT_FALSE(Day(2).ClaimedVIP);
    EXPECT_EQ(Save().DailyRewardDay, 1) << "a late claim moves the opening";
    SkipTo(0);
    SkipTo(10.01);
    EXPECT_EQ(Save().DailyRewardDay, 2);
}

TEST_F(DailyRewardTest, AnOpenScreenFollowsIntoTheNextWeek) {
    BootMeta();
    // Day 6 is the last of seven, so the opening after its claim starts the next week at Day(0).
    Save().DailyRewardDay = 6;
    ClaimToday();
    Open("OpenDailyReward", "DailyRewardScreen");
    Game().MoveClock(2 * kDay);
    Game().Frames(2);
    Claim("Day2/Vip");
    Claim("Day1/Standard");
    EXPECT_FALSE(Day(1).ClaimedVIP);
    EXPECT_TRUE(Day(0).ClaimedStandard);
    EXPECT_EQ(Day(0).RewardStandardId, Get<DailyRewardSettings>()->SecondWeekRewards[0].UniqueId);
}

TEST_F(DailyRewardTest, ABrokenWeekIsRebuilt) {
    BootMeta();
    // An id that the settings do not know makes the restart draw the week again, while the day
    // reached is kept.
    Day(3).RewardVIPId = "withdrawn";
    Save().DailyRewardDay = 2;
    Restart();
    EXPECT_NE(Day(3).RewardVIPId, "withdrawn");
    EXPECT_EQ(Save().DailyRewardDay, 2);
    // Valid days run from 0 to 6; one past either end falls back to 0.
    for (int day : {7, -1}) {
        Save().DailyRewardDay = day;
        Game().Frames();
        EXPECT_EQ(Save().DailyRewardDay, 0);
    }
}

TEST_F(DailyRewardTest, PoolsLeaveOutWhatIsOfNoUseAndAnEmptyWeekShowsNoMarker) {
    BootMeta();
    // Modules at level 3 gain nothing from further cards, so only coins and gems may be drawn.
    for (auto& [type, module] : Save().DroneModulesData) module.Level = 3;
    for (int week = 2; week < 10; ++week) {
        Rebuild(week);
        for (const auto& day : Save().DailyRewardData) {
            EXPECT_THAT(day->RewardStandardId, testing::ContainsRegex("coins|gems"));
            EXPECT_THAT(day->RewardVIPId, testing::ContainsRegex("coins|gems"));
        }
    }
    Get<DailyRewardSettings>()->RandomRewardsVIP.Clear();
    Rebuild(2);
    Tap("Fold");
    Game().Frames(2);
    EXPECT_FALSE(IsLit("Unfold"));
    Tap("Unfold");
    Game().Frames(2);
    EXPECT_FALSE(IsLit("OpenDailyReward"));
    Open("OpenDailyReward", "DailyRewardScreen");
    Claim("Day1/Standard");
}

TEST_F(DailyRewardTest, ShippedWeeksAreWholeAndTheirIdsUnique) {
    BootMeta();
    const DailyRewardSettings& s = *Get<DailyRewardSettings>();
    // One set spans the weeks and the pools, because GetRewardForId finds a reward by its id
    // alone.
    std::set<std::string> ids;
    for (const auto* week :
         {&s.FirstWeekRewards, &s.FirstWeekRewardsVIP, &s.SecondWeekRewards, &s.SecondWeekRewardsVIP}) {
        EXPECT_EQ(week->size(), 7u);
        for (const auto& day : *week) EXPECT_TRUE(ids.insert(day.UniqueId).second) << day.UniqueId;
    }
    for (const auto* pool : {&s.RandomRewards, &s.RandomRewardsVIP}) {
        EXPECT_EQ(pool->Weights().size(), pool->Data().size());
        for (const auto& day : pool->Data()) EXPECT_TRUE(ids.insert(day.UniqueId).second) << day.UniqueId;
    }
}

TEST_F(DailyRewardTest, CoinsTakeTheirFactorAndRoundHalfToEven) {
    BootMeta();
    const auto amount = [](const char* id, float coinFactor) {
        return Get<DailyRewardSettings>()->GetRewardForId(id)->RewardBase->GetAmount(
            {.MainCurrencyFactor = coinFactor});
    };
    // 50 * 0.75 = 37.5 goes up to 38 and 50 * 1.25 = 62.5 goes down to 62, the even neighbour both
    // times.
    EXPECT_EQ(amount("week1_day1", 0.75f), 38);  // of 50 coins
    EXPECT_EQ(amount("week1_day1", 1.25f), 62);
    EXPECT_EQ(amount("week1_day2", 3), 10);   // gems
    EXPECT_EQ(amount("week1_day5", 1), 200);  // the least of a range, when nothing was drawn
}

}  // namespace
}  // namespace game
