/*
 * Shows a bubble that drifts between two points on a wave and pays its reward after a video.
 * TryShow makes the checks and settles the type and amount before it shows the view; OnShow then
 * dresses the bubble from that type's definition and starts the flight. A click pauses the flight
 * and goes on to the ad button, after which OnRewarded pays or OnRewardFailed lets the bubble fly
 * on. Cooldowns run on real time, the flight on game time.
 */
#include "game/screens/offers/BubbleRV.h"

#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/CornerGradient.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/meta/energy/LifeManager.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/ads/AD.h"
#include "publishing/ads/AdNames.h"
#include "publishing/panels/MyRewardAdButton.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {
constexpr float kCrossingSeconds = 10;
constexpr float kWaveHeight = 90;
constexpr float kWaves = 3;
}  // namespace

void BubbleRV::Offer(RewardType rewardType, int overrideAmount, bool forceShow) {
    if (const Ref<BubbleRV> bubble = Get<BubbleRV>()) bubble->TryShow(rewardType, overrideAmount, forceShow);
}

void BubbleRV::Dismiss() {
    if (const Ref<BubbleRV> bubble = Get<BubbleRV>()) bubble->Hide();
}

void BubbleRV::Awake() {
    InitSingleton(this);
    m_originalScale = m_bubble->LocalScale();

    // After a victory the lobby has offers of its own, across which the bubble would drift.
    using VeskLib::EGameState;
    const auto onEnterLobby = [this](EGameState, EGameState from) {
        if (from == EGameState::GAMEOVER) TryShow(RewardType::SOFT_CURRENCY);
    };
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY, {this, onEnterLobby});
}

void BubbleRV::TryShow(RewardType rewardType, int overrideAmount, bool forceShow) {
    const auto& p = GameParameters();
    // A bubble already in view is left alone, so its reward can't change during the flight.
    if (!Relay::AD::IsVideoReady(Relay::AD::AdNames::home_mfzs) || !p.EnableRVBubble || UIView()->IsVisible()) return;

    // The list needs an entry for each RewardType, in the order of the enum; at throws if it is
    // too short.
    const RewardDefinition& definition = m_rewardDefinitions.at(static_cast<std::size_t>(rewardType));
    const int level = LevelManager().CurrentLevelIndex();
    // The index counts from 0 and the requirement from 1: a LevelRequired of 5 is met at index 4.
    if (!forceShow && level + 1 < definition.LevelRequired) return;
    m_bubble->SetLocalScale(m_originalScale);
    // The count and the time of the last showing are shared by the types, so a coin bubble also
    // holds back a gem bubble. Until the first showing m_lastShow is 0, and FirstCooldown counts
    // from the zero of the real clock.
    const float cooldown = m_showCount == 0 ? definition.FirstCooldown : definition.Cooldown;
    if (!forceShow && Time::RealNow() - m_lastShow < cooldown) return;

    m_rewardType = rewardType;
    if (rewardType == RewardType::SOFT_CURRENCY) {
        m_amount = RoundToInt(p.RVBubbleCoinRewardFormula.Evaluate({{"level", level}}) *
                              Get<WorldManager>()->GetCoinMultiplier());
    } else if (rewardType == RewardType::HARD_CURRENCY) {
        m_amount = Random().Range(p.RVBubbleGemMin.Value(), p.RVBubbleGemMax + 1);
    } else if (rewardType == RewardType::LIFE) {
        m_amount = p.RVBubbleLifeGiven;
    }
    // A tank computes no amount and would keep the previous one, but its payout doesn't use it.
    if (overrideAmount != kComputedAmount) m_amount = overrideAmount;
    UIView()->Show();
}

void BubbleRV::Hide() {
    UIView()->Hide();
}

void BubbleRV::OnShow() {
    m_lastShow = Time::RealNow();
    m_showTime = Time::Now();
    m_paused = m_rewarded = false;
    ++m_showCount;

    const RewardDefinition& definition = m_rewardDefinitions.at(static_cast<std::size_t>(m_rewardType));
    m_rewardText->SetText(fmt::format("+{}", m_amount));
    m_rewardIcon->sprite = definition.Sprite;
    m_rewardSmallIcon->sprite = definition.SmallSprite;
    m_amountPanel->SetActive(definition.DisplayAmount);
    m_cornerGradient->topLeft = definition.TopLeft;
    m_cornerGradient->topRight = definition.TopRight;
    m_cornerGradient->bottomLeft = definition.BottomLeft;
    m_cornerGradient->bottomRight = definition.BottomRight;
    // Definitions may share an effect, so the effects are compared and not the types. A definition
    // without one switches off those of the others.
    for (const RewardDefinition& other : m_rewardDefinitions) {
        if (other.BackgroundFX) other.BackgroundFX->Owner().SetActive(other.BackgroundFX == definition.BackgroundFX);
    }
    if (definition.BackgroundFX) definition.BackgroundFX->Play();
    // Puts the bubble at its start at once, as it still lies where the last flight left it.
    VisibleUpdate();
}

void BubbleRV::VisibleUpdate() {
    // Game time that passes during a pause still counts: after a failed video the bubble jumps
    // ahead, or hides if its ten seconds are over.
    if (m_paused) return;
    const float t = (Time::Now() - m_showTime) / kCrossingSeconds;
    // Three full waves, with no offset at either end. At t = 0.25 the angle is 1.5 pi, which puts
    // the bubble 90 below the straight line.
    m_bubble->SetPosition(Lerp(m_bubbleStart->Position(), m_bubbleEnd->Position(), t) +
                          kUp * (kWaveHeight * std::sin(2 * kPi * kWaves * t)));
    if (t >= 1) Hide();
}

void BubbleRV::OnClick() {
    m_paused = true;
    // Once the reward is given, a click asks for no second video while the payment effect runs.
    if (!m_rewarded) m_rewardedAdButton->OnClick();
}

void BubbleRV::OnRewarded() {
    m_rewarded = true;
    switch (m_rewardType) {
        // Coins and gems leave the hiding to the effect's callback, while the other two rewards
        // hide the bubble at once.
        case RewardType::SOFT_CURRENCY: return m_coinUIFX->Play(m_amount, true, Dismiss);
        case RewardType::HARD_CURRENCY: return m_gemUIFX->Play(m_amount, true, Dismiss);
        case RewardType::TANK: Get<PlayerController>()->EquipTank(); return Hide();
        case RewardType::LIFE: Get<LifeManager>()->AddLife(m_amount); return Hide();
    }
    throw std::out_of_range("rewardType");
}

}  // namespace game
