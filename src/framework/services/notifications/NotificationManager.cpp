#include "framework/services/notifications/NotificationManager.h"

#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"

namespace VeskLib {

void NotificationManager::Awake() {
    Owner().SetName("Notification Manager");
    InitSingleton(this);
    m_record = NotificationSaveData::LoadOrDefault();
    m_notificationHandler->Init();
}

void NotificationManager::RequestAuthorization(const std::function<void(bool)>& callback) {
    if (HasAlreadyAskedAuthorization()) {
        if (callback) callback(false);
        return;
    }
    m_notificationHandler->RequestAuthorization([this, callback](bool granted) {
        RecordAnswer(granted);
        if (callback) callback(granted);
    });
}

void NotificationManager::RecordAnswer(bool enabled) {
    m_record->HasAlreadyAsked = true;
    m_record->NotificationsEnabled = enabled;
}

}  // namespace VeskLib
