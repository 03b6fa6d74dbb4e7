/*
 * Takes the player from the lobby into a level and dresses the button for the level to come.
 * StartLevel sends a bonus level to a popup and any other to StartRegularLevel, which may show an
 * interstitial first. Both of its paths end in StartLevelInternal, which changes the game state
 * and reports the level.
 */
#include "game/screens/start/StartButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/services/ads/AdManager.h"
#include "framework/services/level_map/LevelMapSettings.h"
#include "framework/ui/animation/UIAnimationPlayer.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/screens/bonus/StartBonusLevelPopup.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/level/LevelTags.h"
#include "publishing/statistics/GameTJ.h"

namespace game {

using namespace Shortcuts;
using VeskLib::EGameState;

namespace {

// Compared with an index that counts from 0, so the fifth level is the last to bounce.
constexpr int kLastBouncingLevel = 4;

}  // namespace

void StartButton::StartLevel() {
    if (!Get<LevelLogic>()->IsCurrentLevelBonus()) return StartRegularLevel();
    if (const auto popup = Get<VeskLib::UIViewManager>()->ShowView(m_bonusLevelPopup)) {
        popup->Owner().GetComponent<StartBonusLevelPopup>()->Setup(this);
    }
}

void StartButton::StartRegularLevel() {
    if (!GameParameters().EnableInterstitialOnGameStart) return StartLevelInternal();
    Get<VeskLib::AdManager>()->ShowInterstitial([self = engine::Ref(this)](auto) {
        // The button may be gone by the time the ad calls back, so the reference is tested first.
        if (self) self->StartLevelInternal();
    });
}

void StartButton::StartLevelInternal() {
    // A second call, say after two taps before an ad calls back, stops here, so the level is not
    // entered or reported twice.
    if (GameStateManager()->State() == EGameState::INGAME) return;
    GameStateManager()->SetState(EGameState::INGAME);
    Relay::GameTJ::Level_Enter(LevelManager().CurrentLevelIndex() + 1);
}

void StartButton::Awake() {
    InitSingleton(this);
    m_defaultIconSprite = m_icon->sprite;
    m_defaultColor = m_background->color;
}

void StartButton::OnShow() {
    // The lobby's views come back just before the level manager loads the coming level.
    const VeskLib::LevelMapTagSettings* look = FindTagLook(LevelManager().GetLevelToLoad());
    // A level without a look of its own must put the defaults back, or the button would keep the
    // look of an earlier one.
    m_icon->sprite = look ? look->StartButtonIcon : m_defaultIconSprite;
    m_background->color = look ? look->StartButtonColor : m_defaultColor;
}

void StartButton::OnFullyShown() {
    m_startOutlines->Play();
    if (LevelManager().CurrentLevelIndex() <= kLastBouncingLevel) m_bouncePlayer->Play();
}

void StartButton::OnHiding() {
    m_startOutlines->Stop(engine::ParticleStop::StopEmittingAndClear);
}

}  // namespace game
