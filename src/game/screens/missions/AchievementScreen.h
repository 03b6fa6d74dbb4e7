#pragma once

#include "game/screens/missions/MissionRowScreen.h"

namespace game {

class AchievementWidget;

/// A row for every achievement. A singleton.
class AchievementScreen : public MissionRowScreen {
public:
    void CollectReward(MissionRow& row);

private:
    void Awake() override;
    void Start() override;
    void OnShow() override;

    engine::Ref<AchievementWidget> m_achievementWidgetTemplate;
    engine::Ref<engine::Object> m_container;
    std::vector<engine::Ref<AchievementWidget>> m_widgets;

    DESCRIBE(AchievementScreen, (MissionRowScreen), m_achievementWidgetTemplate, m_container)
};

}  // namespace game
