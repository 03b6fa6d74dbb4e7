/*
 * Swings a cursor over five sectors and turns the sector under it into a coin reward. Entering the
 * lobby from a victory calls Offer, which activates the object and shows the view; VisibleUpdate
 * then moves the cursor and renews the reward until OnClick pauses it. The reward set last is the
 * one ClaimReward pays, while a failed claim clears the pause and the cursor swings on.
 */
#include "game/screens/multiplier/EndLevelCoinMultiplierGauge.h"

#include <algorithm>
#include <cmath>
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/views/UIView.h"
#include "game/Shortcuts.h"
#include "game/world/hub/GameLogic.h"
#include "game/world/level/LevelLogic.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {
constexpr float kSweepsPerSecond = 0.8f;
constexpr float kSwing = 88;  // degrees to either side
constexpr float kSectorEnds[] = {0.23f, 0.42f, 0.58f, 0.77f};
constexpr int kBeforeLevelLogic = 100;  // which then forgets whether the level just played was a bonus level
}  // namespace

int EndLevelCoinMultiplierGauge::SectorAt(float position) {
    return static_cast<int>(std::ranges::count_if(kSectorEnds, [=](float end) { return position > end; }));
}

void EndLevelCoinMultiplierGauge::Awake() {
    using VeskLib::EGameState;
    const auto onEnter = [this](EGameState, EGameState from) {
        if (from == EGameState::VICTORY) Offer();
    };
    const auto onExit = [this](EGameState, EGameState) {
        // A claim under way keeps its view, which the payment effect's callback hides.
        if (!m_paused && Owner().IsActive()) UIView()->Hide();
    };
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, onEnter}, kBeforeLevelLogic);
    GameStateManager()->RegisterOnExitState(EGameState::LOBBY, {this, onExit});
    Owner().SetActive(false);
}

void EndLevelCoinMultiplierGauge::Offer() {
    if (Get<LevelLogic>()->IsCurrentLevelBonus()) return;
    // With a minimum of 3, index 2 is still refused and index 3 gets the first offer.
    if (GameParameters().FirstRVMinimumLevel >= LevelManager().CurrentLevelIndex() + 1) return;
    Owner().SetActive(true);
    UIView()->Show();
    m_disappearTimer = GameParameters().EndLevelCoinMultiplierDuration;
}

void EndLevelCoinMultiplierGauge::OnShow() {
    m_cursorSpawnTime = Time::Now();
    // No sector is -1, so the first update sets a reward wherever the cursor is.
    m_lastSector = -1;
    m_paused = false;
    m_rvButton->SetInteractable(true);
    if (!m_makeDisappear) m_timerImage->fillAmount = 1;
}

void EndLevelCoinMultiplierGauge::VisibleUpdate() {
    if (m_paused) return;
    // A triangle wave: fmod runs from 0 to 2, and 0.5, 1 and 1.5 give 0.5, 1 and 0.5. One way
    // takes 1 / 0.8 = 1.25 seconds.
    const float position = 1 - std::abs(std::fmod(kSweepsPerSecond * (Time::Now() - m_cursorSpawnTime), 2.0f) - 1);
    const int sector = SectorAt(position);
    // Renews the text only on a change of sector. The list needs five multipliers, or at throws.
    if (std::exchange(m_lastSector, sector) != sector) SetCoinReward(GetCoinReward(m_multiplier.at(sector)));
    m_cursor->SetLocalRotation(Euler(0, 0, kSwing - 2 * kSwing * position));
    if (m_makeDisappear) RunTimer();
}

void EndLevelCoinMultiplierGauge::ClaimReward() {
    m_rvButton->SetInteractable(false);
    Get<GameLogic>()->EnableGlobalCoinMagnetThisLevel();
    m_currencyFXUI->Play(m_coinReward, true, [view = UIView()] {
        if (view) view->Hide();
    });
}

void EndLevelCoinMultiplierGauge::OnHidden() {
    Owner().SetActive(false);
}

}  // namespace game
