/*
 * Answers for each lobby marker whether something can be claimed, by asking the managers afresh on
 * every call and keeping no state of its own.
 */
#include "game/screens/rewards/NotifMarkers.h"

#include "game/meta/daily_reward/DailyRewardManager.h"
#include "game/meta/missions/AchievementManager.h"
#include "game/meta/missions/MissionManager.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {

using VeskLib::Get;

bool MissionNotifMarker::IsSomethingWaiting() const {
    return Get<MissionManager>()->HasFinishedQuestWaiting();
}

bool AchievementNotifMarker::IsSomethingWaiting() const {
    return Get<AchievementManager>()->HasFinishedAchievementsWaiting();
}

bool RewardMarker::IsSomethingWaiting() const {
    // A waiting VIP reward lights this marker only once VIP is unlocked; a standard one always
    // does.
    return DailyRewardManager::IsStandardRewardWaiting() ||
           (DailyRewardManager::IsVipRewardWaiting() && Relay::MyGameDataManager::inst().VipUnlocked());
}

bool MenuNotifMarker::IsSomethingWaiting() const {
    // Without the VIP test, this marker can be lit while the calendar's is not.
    return DailyRewardManager::IsStandardRewardWaiting() || DailyRewardManager::IsVipRewardWaiting() ||
           Get<MissionManager>()->HasFinishedQuestWaiting() ||
           Get<AchievementManager>()->HasFinishedAchievementsWaiting();
}

}  // namespace game
