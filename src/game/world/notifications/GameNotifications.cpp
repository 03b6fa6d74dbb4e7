/*
 * Fills the time after the player leaves with scheduled reminders, and clears them when the player
 * is back. Losing focus cancels the old set, draws a random order and walks through the configured
 * sending hours from the first slot outside the quiet time; regaining focus cancels. One more
 * reminder announces the earliest new mission.
 */
#include "game/world/notifications/GameNotifications.h"

#include "framework/core/pools/WeightedPool.h"
#include "framework/services/notifications/NotificationManager.h"
#include "framework/ui/localisation/I18n.h"
#include "game/Shortcuts.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::NotificationManager;

namespace {

constexpr int kReminderCount = 50;
constexpr double kQuietHours = 2;  // after leaving

bool AreWanted() {
    return GameParameters().NotificationsEnabled && Get<NotificationManager>()->NotificationsEnabled();
}

void Schedule(DateTime time, const NotificationInfo& info) {
    Get<NotificationManager>()->ScheduleNotification(time, {"Stockade", VeskLib::I18n::GetString(info.Key)});
}

/// Slots count through the hours of today, then those of tomorrow, and so on.
DateTime TimeOfSlot(const std::vector<float>& hours, int slot) {
    const int perDay = static_cast<int>(hours.size());
    const int day = slot / perDay;
    // With hours {9.5, 18}, slot 2 is day 1 and hour 9.5, so tomorrow at 9:30.
    const float hour = hours[slot % perDay];
    const float wholeHours = std::trunc(hour);
    return DateTime::Today().AddDays(day).AddHours(wholeHours).AddMinutes(RoundToInt((hour - wholeHours) * 60));
}

}  // namespace

void GameNotifications::Awake() {
    if (AreWanted()) Get<NotificationManager>()->CancelAllNotification();
}

std::vector<const NotificationInfo*> GameNotifications::DrawOrder() const {
    VeskLib::WeightedPool<const NotificationInfo*> left;
    for (const NotificationInfo& info : NOTIFICATIONS) {
        const bool applies = info.Requirement == NotificationRequirement::NONE || SaveData().DroneData.IsUnlocked;
        if (applies && info.Weight > 0) left.Add(&info, info.Weight);
    }
    // Each pick leaves the pool, so a round names every entry once, and a heavier one tends to
    // come early.
    std::vector<const NotificationInfo*> order;
    while (left.Count() > 0) left.Remove(order.emplace_back(left.PickRandom()));
    return order;
}

void GameNotifications::OnApplicationFocus(bool focused) {
    if (!focused && !AreWanted()) return;
    Get<NotificationManager>()->CancelAllNotification();
    if (focused) return;

    const std::vector<const NotificationInfo*> order = DrawOrder();
    const std::vector<float>& hours = GameParameters().NotificationSendTimes;
    if (!order.empty() && !hours.empty()) {
        // When today's hours are all too early, this ends at the list's size, which is tomorrow's
        // first slot.
        int first = 0;
        while (first < std::ssize(hours) && TimeOfSlot(hours, first) <= DateTime::Now().AddHours(kQuietHours)) ++first;
        // The order repeats once it is used up: with four entries, reminder 4 is the first again.
        for (int n = 0; n < kReminderCount; ++n) Schedule(TimeOfSlot(hours, first + n), *order[n % order.size()]);
    }
    const std::vector<DateTime>& missionTimes = SaveData().NextMissionTimes;
    if (!missionTimes.empty()) Schedule(std::ranges::min(missionTimes), m_dailyMissionNotif);
}

}  // namespace game
