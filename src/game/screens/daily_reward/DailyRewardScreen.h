#pragma once

#include "game/screens/rewards/RewardScreen.h"

namespace engine {
class ScrollView;
}

namespace game {

class DailyRewardSlot;

/// The week's calendar, scrolled to today. A singleton.
class DailyRewardScreen : public RewardScreen {
public:
    /// Marks the slot as claimed, pays it, and saves once it is paid in full.
    void ClaimSlot(const DailyRewardSlot& slot);
    /// Scrolls it to the middle.
    void FocusOnTransform(const engine::Object& target);

private:
    void Awake() override;
    void OnShow() override;
    void ShowToday();

    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::Object> m_contentPanel;
    std::vector<engine::Ref<engine::Object>> m_daysText;  // one a day, siblings of the node below
    engine::Ref<engine::Object> m_nextDayNode;

    DESCRIBE(DailyRewardScreen, (RewardScreen), m_scrollRect, m_contentPanel, m_daysText, m_nextDayNode)
};

}  // namespace game
