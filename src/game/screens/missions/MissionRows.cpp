#include "game/screens/missions/MissionRows.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/screens/missions/AchievementScreen.h"
#include "game/screens/missions/MissionScreen.h"
#include "game/screens/rewards/RewardDisplay.h"
#include "game/world/worlds/WorldManager.h"

namespace game {

using namespace Shortcuts;

void MissionRow::Init(std::shared_ptr<MissionHandler> handler) {
    m_handler = std::move(handler);
    UpdateUI(true);
}

void MissionRow::UpdateUI(bool updateDescription) {
    if (!m_handler) return;
    if (updateDescription) m_text->SetText(m_handler->GetDescription());
    m_reward->Show(*m_handler->MissionDefinition().Reward, RewardData());

    if (!m_originalColors) m_originalColors = Colors{m_background->color, m_progressBar->color};
    m_background->color = m_originalColors->background;
    m_progressBar->color = m_originalColors->progressBar;
    m_collectButton->SetActive(m_handler->IsFinished());
    if (m_handler->IsFinished()) ShowFinished(m_claimColor);

    const int goal = m_handler->Goal();
    const int progress = std::min(m_handler->MissionData().Progress, goal);
    m_progressText->SetText(fmt::format("{} / {}", progress, goal));
    m_progressBar->fillAmount = goal > 0 ? static_cast<float>(std::max(progress, 0)) / static_cast<float>(goal) : 1;
}

void MissionRow::ShowFinished(engine::Color background) {
    m_background->color = background;
    m_progressBar->color = m_progressBarClaim;
}

RewardBase::OverrideData MissionRow::RewardData() const {
    const float coinFactor = GameParameters().DailyMissionRewardCoinFactor;
    return {.MainCurrencyFactor = coinFactor * Get<WorldManager>()->GetCoinMultiplier(),
            .GemCurrencyFactor = GameParameters().DailyMissionRewardHCFactor,
            .RandomData = m_handler->MissionData().RandomData};
}

bool MissionRow::CanCollect() const {
    return m_handler && m_handler->IsFinished() && !m_handler->MissionData().Claimed;
}

RewardDisplay& MissionRow::Reward() const {
    return *m_reward;
}

engine::Object& MissionRow::CollectButton() const {
    return *m_collectButton;
}

void MissionWidget::CollectReward() {
    if (CanCollect()) Get<MissionScreen>()->CollectReward(*this);
}

void AchievementWidget::UpdateUI(bool updateDescription) {
    MissionRow::UpdateUI(updateDescription);
    if (Handler() && Handler()->MissionData().Claimed) ShowClaimed();
}

void AchievementWidget::CollectReward() {
    if (!CanCollect()) return;
    Get<AchievementScreen>()->CollectReward(*this);
    ShowClaimed();
}

void AchievementWidget::ShowClaimed() {
    m_onClaimed();
    ShowFinished(m_claimedColor);
}

VeskLib::TranslateText& MissionTimeWidget::Text() const {
    return *m_text;
}

}  // namespace game
