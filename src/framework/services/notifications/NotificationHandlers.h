#pragma once

#include <functional>
#include <string>

#include "engine/platform/DateTime.h"

namespace VeskLib {

struct NotificationSendData {
    std::string title;
    std::string text;
    std::string smallIcon{};
    std::string largeIcon{};
};

/// A platform's local notifications.
class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;
    virtual void Init() = 0;
    /// Answers the id that cancels it.
    virtual std::string ScheduleNotification(engine::DateTime sendTime, const NotificationSendData& data) = 0;
    virtual void RequestAuthorization(const std::function<void(bool)>& callback) = 0;
    virtual void CancelSingleNotification(const std::string& id) = 0;
    virtual void CancelAllNotification() = 0;
};

/// Sends through the device's notification service, on one channel. It needs no permission.
class AndroidNotificationHandler : public INotificationHandler {
public:
    void Init() override;
    std::string ScheduleNotification(engine::DateTime sendTime, const NotificationSendData& data) override;
    void RequestAuthorization(const std::function<void(bool)>& callback) override { callback(true); }
    void CancelSingleNotification(const std::string& id) override;
    void CancelAllNotification() override;
};

/// For platforms without notifications: it agrees to everything and schedules nothing.
class GenericNotificationHandler : public INotificationHandler {
public:
    void Init() override {}
    std::string ScheduleNotification(engine::DateTime sendTime, const NotificationSendData& data) override;
    void RequestAuthorization(const std::function<void(bool)>& callback) override { callback(true); }
    void CancelSingleNotification(const std::string&) override {}
    void CancelAllNotification() override {}
};

}  // namespace VeskLib
