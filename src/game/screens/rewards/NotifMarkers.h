#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Shows a marker on a lobby button for as long as something waits to be claimed behind it.
class NotifMarker : public VeskLib::UIBehaviour {
    void VisibleUpdate() override { m_notificationMarker->SetActive(IsSomethingWaiting()); }
    virtual bool IsSomethingWaiting() const = 0;

    engine::Ref<engine::Object> m_notificationMarker;

    DESCRIBE(NotifMarker, (VeskLib::UIBehaviour), m_notificationMarker)
};

class MissionNotifMarker : public NotifMarker {
    bool IsSomethingWaiting() const override;

    DESCRIBE(MissionNotifMarker, (NotifMarker))
};

class AchievementNotifMarker : public NotifMarker {
    bool IsSomethingWaiting() const override;

    DESCRIBE(AchievementNotifMarker, (NotifMarker))
};

/// The calendar's. VIP rewards count only for a VIP.
class RewardMarker : public NotifMarker {
    bool IsSomethingWaiting() const override;

    DESCRIBE(RewardMarker, (NotifMarker))
};

/// For the three together. VIP rewards count for everybody.
class MenuNotifMarker : public NotifMarker {
    bool IsSomethingWaiting() const override;

    DESCRIBE(MenuNotifMarker, (NotifMarker))
};

}  // namespace game
