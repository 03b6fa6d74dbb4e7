#pragma once

#include "engine/scene/Component.h"
#include "framework/core/save/ModuleRecord.h"
#include "framework/services/notifications/NotificationHandlers.h"

namespace VeskLib {

struct NotificationSaveData : ModuleRecord<NotificationSaveData> {
    bool HasAlreadyAsked = false;
    bool NotificationsEnabled = false;

    DESCRIBE(NotificationSaveData, (), HasAlreadyAsked, NotificationsEnabled)
};

/// Schedules local notifications, and remembers whether the player was asked for them and agreed.
class NotificationManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -9000;

    std::string ScheduleNotification(engine::DateTime sendTime, const NotificationSendData& data) {
        return m_notificationHandler->ScheduleNotification(sendTime, data);
    }
    void CancelSingleNotification(const std::string& id) { m_notificationHandler->CancelSingleNotification(id); }
    void CancelAllNotification() { m_notificationHandler->CancelAllNotification(); }

    /// The player is asked once; later requests answer false.
    void RequestAuthorization(const std::function<void(bool)>& callback = {});
    void RefuseAuthorization() { RecordAnswer(false); }
    bool HasAlreadyAskedAuthorization() const { return m_record->HasAlreadyAsked; }
    bool NotificationsEnabled() const { return m_record->NotificationsEnabled; }

private:
    void Awake() override;
    void RecordAnswer(bool enabled);

    std::unique_ptr<INotificationHandler> m_notificationHandler = std::make_unique<AndroidNotificationHandler>();
    std::shared_ptr<NotificationSaveData> m_record;
};

}  // namespace VeskLib
