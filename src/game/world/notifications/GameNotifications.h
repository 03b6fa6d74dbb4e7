#pragma once

#include "engine/scene/Component.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(NotificationRequirement, NONE, DRONE)

struct NotificationInfo {
    std::string Key;  ///< Of the text.
    int Weight = 1;
    NotificationRequirement Requirement = NotificationRequirement::NONE;

    DESCRIBE(NotificationInfo, (), Key, Weight, Requirement)
};

/// Leaves reminders behind when the player leaves the game, and takes them back on return.
class GameNotifications : public engine::Component {
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    std::vector<const NotificationInfo*> DrawOrder() const;

    std::vector<NotificationInfo> NOTIFICATIONS{{"notif_zombie_attack"},
                                                {"notif_drone_sos", 1, NotificationRequirement::DRONE},
                                                {"notif_boss_incoming"},
                                                {"notif_repair_house"}};
    NotificationInfo m_dailyMissionNotif{"notif_new_mission", 100};

    DESCRIBE(GameNotifications, (), NOTIFICATIONS, m_dailyMissionNotif)
};

}  // namespace game
