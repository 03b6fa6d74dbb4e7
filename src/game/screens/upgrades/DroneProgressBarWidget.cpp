/*
 * Shows a drone module's gauge and pays out its cards one at a time. Setup names the reward, Play
 * starts the GrantCards routine, and the drone manager's events refresh the gauge. Finish pays
 * what is still owed and calls the callback; the routine's end, another reward, a new Play,
 * disabling and the save manager's settling all lead to it, so cutting the animation short does
 * not drop the cards.
 */
#include "game/screens/upgrades/DroneProgressBarWidget.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleReward.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {

constexpr float kGaugeSmoothTime = 0.1f;
constexpr float kClosingPause = 0.7f;
constexpr float kPunch = 0.5f;
constexpr float kPunchSeconds = 0.5f;

/// A semitone higher with each card, up to a limit.
float FillPitch(int card) {
    // Twelve semitones double the pitch: card 0 sits at -4, about 0.79, and from card 10 on it
    // stays at 6, about 1.41.
    constexpr int kFirstSemitone = -4, kLastSemitone = 6;
    return std::exp2(static_cast<float>(std::min(kFirstSemitone + card, kLastSemitone)) / 12);
}

}  // namespace

void DroneProgressBarWidget::Start() {
    DroneManager& drones = *Get<DroneManager>();
    drones.OnModuleQuantityChange.Add(this, [this](EDroneModuleType, int) { Refresh(); });
    drones.OnModuleLevelChange.Add(this, &DroneProgressBarWidget::OnModuleLevelChange);
    VeskLib::SaveManager::Instance().OnSettle.Add({this, &DroneProgressBarWidget::Finish},
                                                  VeskLib::SaveManager::kSettleClaims);
    Refresh();  // a card may have been granted before the first frame
}

void DroneProgressBarWidget::OnDisable() {
    UIBehaviour::OnDisable();
    Finish();
}

void DroneProgressBarWidget::Setup(DroneModuleReward* reward, int quantity) {
    const bool isAnother = reward != m_currentDroneModuleReward.Get();
    // Cards still owed belong to the old reward, so they are paid before the reference changes.
    if (isAnother) Finish();
    m_currentDroneModuleReward = reward;
    m_currentDroneModuleType = reward->ModuleType();
    m_countText->SetText(fmt::format("+{}", quantity));
    // Another reward sets the gauge at once, while the same one lets it glide.
    isAnother ? OnShow() : Refresh();
}

void DroneProgressBarWidget::Play(int quantity, float delay, std::function<void()> callback) {
    // Closes the previous run first; after the fields below are set it would pay the new cards
    // instead.
    Finish();
    m_cardsOwed = quantity;
    m_onGranted = std::move(callback);
    // An inactive object skips the animation: the whole quantity is paid at once and the callback
    // still runs.
    if (!Owner().IsActive()) return Finish();
    m_granting = Run(GrantCards(delay));
}

Routine DroneProgressBarWidget::GrantCards(float delay) {
    for (int card = 0; m_cardsOwed > 0; ++card) {
        // Taken off before the claim, so a Finish set off by the claim cannot pay this card again.
        --m_cardsOwed;
        m_currentDroneModuleReward->ClaimReward();
        Audio::Play(m_gaugeFillSound, 1, FillPitch(card));
        co_yield RealSeconds(delay);
    }
    co_yield RealSeconds(kClosingPause);
    Finish();
}

void DroneProgressBarWidget::Finish() {
    m_granting.Stop();
    // The count and the callback are each emptied before use, so a nested Finish cannot pay or
    // call twice.
    for (int owed = std::exchange(m_cardsOwed, 0); owed > 0 && m_currentDroneModuleReward; --owed) {
        m_currentDroneModuleReward->ClaimReward();
    }
    if (const auto callback = std::exchange(m_onGranted, nullptr)) callback();
}

void DroneProgressBarWidget::Refresh() {
    if (!UIView()->IsVisible()) return;
    const DroneManager& drones = *Get<DroneManager>();
    if (drones.IsDroneModuleMaxLevel(m_currentDroneModuleType)) {
        m_gaugeText->SetTextFast("ui_max");
        m_targetFill = 1;
        return;
    }
    const int owned = drones.GetDroneModuleQuantityRelativeToLevel(m_currentDroneModuleType);
    const int needed = drones.GetDroneModuleUpgradeCost(m_currentDroneModuleType);
    m_gaugeText->SetTextComplex(fmt::format("{}/{}", owned, needed));
    // With 3 cards owned of 4 needed, the target is 0.75.
    m_targetFill = InverseLerp(0, static_cast<float>(needed), static_cast<float>(owned));
}

void DroneProgressBarWidget::OnShow() {
    Refresh();
    m_gaugeMask->fillAmount = m_targetFill;
}

void DroneProgressBarWidget::VisibleUpdate() {
    m_gaugeMask->fillAmount =
        SmoothDamp(m_gaugeMask->fillAmount, m_targetFill, m_gaugeVelocity, kGaugeSmoothTime, Time::RealDelta());
}

void DroneProgressBarWidget::OnModuleLevelChange(EDroneModuleType type, int) {
    if (type != m_currentDroneModuleType || !Owner().IsActive()) return;
    Refresh();
    m_upgradeFX->Play();
    for (Object* punched : {&m_countText->Owner(), m_progressBar.Get()}) {
        // Ends a punch that is still running, so that the new one does not start from a swollen
        // scale.
        CompleteTweens(punched);
        Tweens::PunchScale(*punched, Vec3(kPunch), kPunchSeconds, {.vibrato = 0}).RealTime();
    }
    Audio::Play(m_levelUpSound);
}

}  // namespace game
