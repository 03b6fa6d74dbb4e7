/*
 * Keeps the registered channels and the scheduled notifications in one record for the run, and
 * logs a notification when it is scheduled. A channel has to be registered before anything is
 * scheduled on it.
 */
#include "engine/platform/Notifications.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

namespace engine {
namespace {

struct NotificationCentre {
    std::map<std::string, NotificationChannel> channels;
    std::map<int, LocalNotification> scheduled;
    int lastId = 0;
};
RunLocal<NotificationCentre> g_centre;

}  // namespace

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering the same id again replaces the earlier channel.
    g_centre->channels[channel.id] = channel;
}

int Notifications::Schedule(const LocalNotification& notification, const std::string& channelId) {
    if (!g_centre->channels.contains(channelId)) {
        throw std::invalid_argument("No notification channel is registered as \"" + channelId + "\"");
    }
    // Counts from 1 and isn't wound back by cancelling, so an id that was cancelled doesn't come
    // to mean a newer notification.
    const int id = ++g_centre->lastId;
    g_centre->scheduled[id] = notification;
    Log::Info("Notification {} at {}: {}: {}", id, notification.fireTime.ToString(), notification.title,
              notification.text);
    return id;
}

void Notifications::Cancel(int id) {
    // An id that is unknown or already cancelled is ignored.
    g_centre->scheduled.erase(id);
}

void Notifications::CancelAll() {
    g_centre->scheduled.clear();
}

const std::map<int, LocalNotification>& Notifications::Scheduled() {
    return g_centre->scheduled;
}

}  // namespace engine
