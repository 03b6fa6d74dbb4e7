/*
 * Lets the player choose between the bonus level and a regular one. Either choice starts its
 * level, hides the view and reports an analytics event; presses on a view that is already hiding
 * are ignored, so one showing takes one choice.
 */
#include "game/screens/bonus/StartBonusLevelPopup.h"

#include "engine/scene/Object.h"
#include "framework/services/analytics/AnalyticManager.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/screens/start/StartButton.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/level/LevelLogic.h"

namespace game {

using namespace Shortcuts;

namespace {

void Report(std::string_view choice) {
    // An index of 4 is reported as 5, as in Levels:StartBonus:5.
    const int number = LevelManager().CurrentLevelIndex() + 1;
    Get<VeskLib::AnalyticManager>()->TrackDesignEvent(fmt::format("Levels:{}:{}", choice, number));
}

}  // namespace

void StartBonusLevelPopup::OnShow() {
    for (const auto& object : m_freeLevelObjects) object->SetActive(true);
    for (const auto& object : m_payingLevelObjects) object->SetActive(false);
    m_noThanks->SetActive(true);
}

void StartBonusLevelPopup::StartBonusLevel() {
    if (UIView()->IsHiding()) return;  // the regular level may have just begun
    Get<BonusLevelManager>()->LoadBonusLevel();
    SaveData().FirstBonusLevelPlayed = true;
    UIView()->Hide();
    Report("StartBonus");
}

void StartBonusLevelPopup::StartRegularLevel() {
    if (UIView()->IsHiding()) return;  // the choice has been made
    // Clears the level's bonus mark before the start button goes on.
    Get<LevelLogic>()->ForceSetLevelBonus(false);
    m_startButton->StartRegularLevel();
    UIView()->Hide();
    Report("RefuseBonus");
}

}  // namespace game
