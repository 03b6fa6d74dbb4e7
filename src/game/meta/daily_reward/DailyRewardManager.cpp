/*
 * Keeps the reward calendar in the save: the week's number, the current day and one record per
 * day. Awake drops records that the settings no longer know and builds a week if none stands.
 * Update then asks RefreshTimer whether to move on; after the seventh day that clears the records,
 * so RefreshReward has to run before OnCalendarChanged tells the listeners.
 */
#include "game/meta/daily_reward/DailyRewardManager.h"

#include "game/Shortcuts.h"
#include "game/meta/daily_reward/DailyRewardSettings.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {

using engine::DateTime;
using namespace Shortcuts;

namespace {

using Days = SharedRecords<DailyRewardDayData>;

constexpr int kOpeningHour = 10;

bool IsInWeek(int day) {
    return day >= 0 && day < DailyRewardManager::kDaysInWeek;
}

// Clearing the saved records is thus enough to ask for a new week.
bool IsWeekBuilt() {
    return std::ssize(SaveData().DailyRewardData) == DailyRewardManager::kDaysInWeek;
}

// Both lists need seven entries: at() throws if the VIP one is shorter than the standard one, and
// IsWeekBuilt accepts no other length.
Days FixedWeek(const DailyRewardSettings::Week& standard, const DailyRewardSettings::Week& vip) {
    Days days;
    for (std::size_t i = 0; i < standard.size(); ++i) {
        DailyRewardDayData& day = *days.emplace_back(std::make_shared<DailyRewardDayData>());
        day.RewardStandardId = standard[i].UniqueId;
        day.RewardVIPId = vip.at(i).UniqueId;
        // The random amounts are drawn once and kept in the record, so they stay the same until
        // the reward is claimed.
        day.RandomDataStandard = standard[i].RewardBase->GenerateRandomValue();
        day.RandomDataVIP = vip[i].RewardBase->GenerateRandomValue();
    }
    return days;
}

/// Fills one track from the rewards of the pool that are still of use, and answers whether there were any.
bool GenerateRandomReward(const DailyRewardSettings::Pool& pool, Days& days, std::string DailyRewardDayData::*track) {
    VeskLib::WeightedPool<std::string> ids;
    for (int i = 0; i < pool.Count(); ++i) {
        if (pool.Data()[i].RewardBase->CanBeRewarded()) ids.Add(pool.Data()[i].UniqueId, pool.Weights().at(i));
    }
    if (ids.Count() == 0) return false;
    for (const auto& day : days) (*day).*track = ids.PickRandom();
    return true;
}

Days BuildWeek(int week) {
    const DailyRewardSettings& settings = *Get<DailyRewardSettings>();
    if (week == 0) return FixedWeek(settings.FirstWeekRewards, settings.FirstWeekRewardsVIP);
    if (week == 1) return FixedWeek(settings.SecondWeekRewards, settings.SecondWeekRewardsVIP);

    Days days(DailyRewardManager::kDaysInWeek);
    // The vector starts with null pointers, and GenerateRandomReward writes through them.
    for (auto& day : days) day = std::make_shared<DailyRewardDayData>();
    const bool isFilled = GenerateRandomReward(settings.RandomRewards, days, &DailyRewardDayData::RewardStandardId) &&
                          GenerateRandomReward(settings.RandomRewardsVIP, days, &DailyRewardDayData::RewardVIPId);
    // One track without a useful reward empties the whole week, and RefreshTimer then stands
    // still.
    return isFilled ? days : Days();
}

}  // namespace

void DailyRewardManager::Awake() {
    InitSingleton(this);
    const DailyRewardSettings& settings = *Get<DailyRewardSettings>();
    const auto isKnown = [&](const auto& day) {
        return day && settings.GetRewardForId(day->RewardStandardId) && settings.GetRewardForId(day->RewardVIPId);
    };
    // A single unknown id discards all seven days, claims included. An empty list passes the test
    // and is built below.
    if (!std::ranges::all_of(SaveData().DailyRewardData, isKnown)) SaveData().DailyRewardData.clear();
    RefreshReward();
}

void DailyRewardManager::Update() {
    // The second test catches a saved day outside 0 to 6, which RefreshTimer leaves alone and
    // RefreshReward sets to 0.
    if (!RefreshTimer() && IsInWeek(SaveData().DailyRewardDay)) return;
    RefreshReward();
    OnCalendarChanged();
}

void DailyRewardManager::RefreshReward() {
    GameSaveData& save = SaveData();
    if (IsWeekBuilt() && IsInWeek(save.DailyRewardDay)) return;
    if (!IsInWeek(save.DailyRewardDay)) save.DailyRewardDay = 0;
    save.DailyRewardData = BuildWeek(save.DailyRewardWeek);
}

bool DailyRewardManager::RefreshTimer() {
    GameSaveData& save = SaveData();
    if (!IsWeekBuilt() || !IsInWeek(save.DailyRewardDay) || IsStandardRewardWaiting()) return false;
    if (NextDayOpensAt() >= DateTime::Now()) return false;
    // An unclaimed VIP reward holds the calendar back only for a player who can claim it.
    if (IsVipRewardWaiting() && Relay::MyGameDataManager::inst().VipUnlocked()) return false;

    // From day 6 the step reaches 7, which becomes day 0 of the next week.
    if (++save.DailyRewardDay == kDaysInWeek) {
        save.DailyRewardDay = 0;
        ++save.DailyRewardWeek;
        save.DailyRewardData.clear();
    }
    return true;
}

DailyRewardDayData* DailyRewardManager::Day(int day) {
    const Days& days = SaveData().DailyRewardData;
    return day >= 0 && day < std::ssize(days) ? days[day].get() : nullptr;
}

DateTime DailyRewardManager::NextDayOpensAt() {
    // A claim at 00:30 or at 23:00 on the 5th opens the next day at 10:00 on the 6th.
    return SaveData().LastDailyRewardClaim.Date().AddDays(1).AddHours(kOpeningHour);
}

bool DailyRewardManager::IsStandardRewardWaiting() {
    const DailyRewardDayData* today = Day(SaveData().DailyRewardDay);
    return today && !today->ClaimedStandard;
}

bool DailyRewardManager::IsVipRewardWaiting() {
    // On day 3 this looks at days 3, 2 and 1.
    for (int day = SaveData().DailyRewardDay; day >= 1 && Day(day); --day) {
        if (!Day(day)->ClaimedVIP) return true;
    }
    return false;
}

}  // namespace game
