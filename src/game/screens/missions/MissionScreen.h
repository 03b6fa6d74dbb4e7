#pragma once

#include "engine/tween/Tween.h"
#include "game/screens/missions/MissionRowScreen.h"

namespace game {

class MissionTimeWidget;
class MissionWidget;

/// The three mission places: a row for each mission, then a countdown for each place that waits. A singleton.
class MissionScreen : public MissionRowScreen {
public:
    void CollectReward(MissionRow& row);
    /// Makes every waiting place due.
    void SkipTimes();

private:
    void Awake() override;
    void OnShow() override;
    void OnHiding() override;
    void VisibleUpdate() override;

    void CreateRows();
    void OnNewMission(const std::shared_ptr<MissionHandler>& handler);
    void FreeClaimedRows();
    void UpdateSkipButton();
    void UpdateCountdowns();

    engine::Ref<MissionWidget> m_missionWidgetTemplate;
    engine::Ref<MissionTimeWidget> m_missionTimeWidgetTemplate;
    engine::Ref<engine::Object> m_widgetContainer;
    engine::Ref<engine::Object> m_skipTimeButton;

    std::vector<engine::Ref<MissionWidget>> m_missionWidgets;
    std::vector<engine::Ref<MissionTimeWidget>> m_missionTimeWidgets;
    bool m_shallAnimateTimeWidget = false;  // not in the first frame after a show
    engine::Tween m_skipButtonTween;

    DESCRIBE(MissionScreen, (MissionRowScreen), m_missionWidgetTemplate, m_missionTimeWidgetTemplate, m_widgetContainer,
             m_skipTimeButton, SkipTimes)
};

}  // namespace game
