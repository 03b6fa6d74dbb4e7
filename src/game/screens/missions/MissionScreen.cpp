#include "game/screens/missions/MissionScreen.h"

#include "game/Shortcuts.h"
#include "game/meta/missions/MissionManager.h"
#include "game/screens/missions/MissionRows.h"
#include "game/screens/rewards/Appear.h"
#include "game/screens/rewards/Countdown.h"
#include "game/screens/rewards/MenuInterstitial.h"
#include "publishing/ads/AD.h"
#include "publishing/ads/AdNames.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

// Real seconds, so that the claimed row has gone first.
constexpr float kCountdownDelay = 0.5f;
constexpr float kSkipButtonDelay = 0.7f;

}  // namespace

void MissionScreen::Awake() {
    InitSingleton(this);
    MissionRowScreen::Awake();
}

void MissionScreen::OnShow() {
    Relay::AD::MyOpenPlaque(Relay::AD::AdNames::game_out);
    m_shallAnimateTimeWidget = false;
    RequestMenuInterstitial(GameParameters().EnableInterstitialOnDailyMenuEnter);

    if (m_missionWidgets.empty()) CreateRows();
    for (const auto& row : m_missionWidgets) row->UpdateUI(false);
    m_skipButtonTween.Complete();
    m_skipTimeButton->SetActive(!SaveData().NextMissionTimes.empty());
}

void MissionScreen::OnHiding() {
    RequestMenuInterstitial(GameParameters().EnableInterstitialOnDailyMenuExit);
}

void MissionScreen::CreateRows() {
    MissionManager& missions = *Get<MissionManager>();
    const auto& handlers = missions.Handlers();
    for (std::size_t i = 0; i < MissionManager::kMissionCount; ++i) {
        MissionWidget& row = Instantiate(*m_missionWidgetTemplate, m_widgetContainer.Get());
        if (i < handlers.size()) row.Init(handlers[i]);
        row.Owner().SetActive(i < handlers.size());
        m_missionWidgets.emplace_back(&row);
    }
    for (std::size_t i = 0; i < MissionManager::kMissionCount; ++i) {
        MissionTimeWidget& row = Instantiate(*m_missionTimeWidgetTemplate, m_widgetContainer.Get());
        row.Owner().SetActive(i >= handlers.size());
        m_missionTimeWidgets.emplace_back(&row);
    }
    missions.OnNewMission.Add(this, &MissionScreen::OnNewMission);
}

void MissionScreen::VisibleUpdate() {
    UpdateSkipButton();
    FreeClaimedRows();
    UpdateCountdowns();
    m_shallAnimateTimeWidget = true;
}

void MissionScreen::UpdateSkipButton() {
    const bool isWaiting = !SaveData().NextMissionTimes.empty();
    if (isWaiting == m_skipTimeButton->IsActiveSelf()) return;
    if (isWaiting) {
        m_skipButtonTween = Appear(*m_skipTimeButton).Delay(kSkipButtonDelay).Ease(EasingType::BACK_OUT);
    } else if (!m_skipButtonTween.IsActive()) {
        m_skipButtonTween = Disappear(*m_skipTimeButton).Ease(EasingType::BACK_IN);
    }
}

void MissionScreen::FreeClaimedRows() {
    for (const auto& row : m_missionWidgets) {
        if (!row->Handler() || !row->Handler()->MissionData().Claimed) continue;
        row->Init(nullptr);
        Disappear(row->Owner());
    }
}

void MissionScreen::UpdateCountdowns() {
    const std::vector<DateTime>& times = SaveData().NextMissionTimes;
    for (std::size_t i = 0; i < m_missionTimeWidgets.size(); ++i) {
        Object& row = m_missionTimeWidgets[i]->Owner();
        const bool isWaiting = i < times.size();
        if (isWaiting && !row.IsActiveSelf() && m_shallAnimateTimeWidget) Appear(row).Delay(kCountdownDelay);
        row.SetActive(isWaiting);
        if (isWaiting)
            ShowCountdown(m_missionTimeWidgets[i]->Text(), "ui_next_mission_in_x", times[i] - DateTime::Now());
    }
}

void MissionScreen::OnNewMission(const std::shared_ptr<MissionHandler>& handler) {
    FreeClaimedRows();
    const auto free = std::ranges::find_if(m_missionWidgets, [](const auto& row) { return !row->Handler(); });
    if (free == m_missionWidgets.end()) return;
    (*free)->Init(handler);
    Object& row = (*free)->Owner();
    row.SetSiblingIndex(m_missionTimeWidgets.front()->Owner().SiblingIndex() - 1);
    Appear(row);
}

void MissionScreen::CollectReward(MissionRow& row) {
    Collect(row, [](MissionHandler& handler) { Get<MissionManager>()->FinishQuest(handler); });
}

void MissionScreen::SkipTimes() {
    std::ranges::fill(SaveData().NextMissionTimes, DateTime::Now());
}

}  // namespace game
