#pragma once

#include <map>
#include <string>

#include "engine/platform/DateTime.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 0 (silent) to 4 (urgent)
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
};

/// The device's local notifications. A desktop delivers none: they are logged, and kept until they are cancelled.
class Notifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    /// Returns the id that cancels it. Throws std::invalid_argument for a channel that was not registered.
    static int Schedule(const LocalNotification& notification, const std::string& channelId);
    static void Cancel(int id);
    static void CancelAll();

    /// By id, which is the order of scheduling.
    static const std::map<int, LocalNotification>& Scheduled();
};

}  // namespace engine
