#include "framework/services/notifications/NotificationHandlers.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Notifications.h"

namespace VeskLib {

using namespace engine;

namespace {

constexpr const char* kChannelId = "channel_id";

}  // namespace

void AndroidNotificationHandler::Init() {
    Notifications::RegisterChannel(
        {.id = kChannelId, .name = "Default Channel", .description = "Generic notifications"});
}

std::string AndroidNotificationHandler::ScheduleNotification(DateTime sendTime, const NotificationSendData& data) {
    const LocalNotification notification{data.title, data.text, data.smallIcon, data.largeIcon, sendTime};
    return std::to_string(Notifications::Schedule(notification, kChannelId));
}

void AndroidNotificationHandler::CancelSingleNotification(const std::string& id) {
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error != std::errc() || end != id.data() + id.size())
        return Log::Error("Failed to parse notification id {}", id);
    Notifications::Cancel(number);
}

void AndroidNotificationHandler::CancelAllNotification() {
    Notifications::CancelAll();
}

std::string GenericNotificationHandler::ScheduleNotification(DateTime, const NotificationSendData&) {
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[Random().Range(0, 16)];
    }
    return guid;
}

}  // namespace VeskLib
