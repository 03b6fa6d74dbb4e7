#include "game/screens/missions/AchievementScreen.h"

#include "game/meta/missions/AchievementManager.h"
#include "game/screens/missions/MissionRows.h"

namespace game {

using VeskLib::Get;

void AchievementScreen::Awake() {
    VeskLib::InitSingleton(this);
    MissionRowScreen::Awake();
}

void AchievementScreen::Start() {
    for (const auto& handler : Get<AchievementManager>()->Handlers()) {
        m_widgets.emplace_back(&engine::Instantiate(*m_achievementWidgetTemplate, m_container.Get()))->Init(handler);
    }
}

void AchievementScreen::OnShow() {
    for (const auto& row : m_widgets) row->UpdateUI(false);
}

void AchievementScreen::CollectReward(MissionRow& row) {
    Collect(row, [](MissionHandler& handler) { Get<AchievementManager>()->FinishQuest(handler); });
}

}  // namespace game
