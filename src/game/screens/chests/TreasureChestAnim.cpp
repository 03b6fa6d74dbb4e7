/*
 * Runs the opening of a chest: StartAnim resets the stage, drops and rattles the chest by tweens,
 * then starts the wrapper animator, after which the public steps play sounds, effects and rewards.
 * Update counts touches and hurries the wrapper and the opening sound. Awake stores the chest's
 * scale, its rest position and the background gradient, which later openings return to, so it must
 * run before the first Clear.
 */
#include "game/screens/chests/TreasureChestAnim.h"

#include <algorithm>
#include <stdexcept>
#include "engine/animation/Animator.h"
#include "engine/canvas/LinearGradient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "framework/ui/animation/UIAnimationPlayer.h"
#include "publishing/ads/AD.h"

namespace game {

using namespace engine;

namespace {
constexpr float kDropHeight = 1200;
constexpr float kDropSeconds = 0.2f;
constexpr float kRattle = 10;
constexpr float kRattleSeconds = 0.5f;
constexpr Tweens::ShakeShape kRattleShape{.vibrato = 500, .randomness = 90, .fadeOut = false};
constexpr float kOpeningPitch = 2;
constexpr float kFastSpeed = 2;
constexpr int kTouchesToHurry = 2;
}  // namespace

void TreasureChestAnim::Awake() {
    m_basebackgroundGradient = m_backgroundGradient->gradient;
    m_originalChestScale = m_chestTransform->LocalScale();
    m_restPosition = m_chestTransform->LocalPosition();
}

void TreasureChestAnim::Clear() {
    // A drop still under way would end by enabling the wrapper that is switched off below.
    m_drop.Kill();
    m_wrapperAnimator->Rebind();
    m_wrapperAnimator->SetFloat("Speed", 1);
    m_wrapperAnimator->SetEnabled(false);
    // Lets go of the last opening's sound, so that hurrying the next one doesn't change its pitch.
    m_openingSound = {};
    m_fastForward = false;
    m_touchCount = 0;
    m_backgroundGradient->gradient = m_basebackgroundGradient;
    for (Object* object : {m_chestTransform.Get(), m_actualUiCanvas.Get(), m_rewardPanel.Get()})
        object->SetActive(false);
}

void TreasureChestAnim::StartAnim(bool hasGems) {
    Clear();
    m_hasGems = hasGems;
    Object& chest = *m_chestTransform;
    chest.SetActive(true);
    chest.SetLocalScale(m_originalChestScale);
    // Only y differs from the rest position, so the chest falls straight down, from 1200 in 0.2
    // seconds.
    chest.SetLocalPosition({m_restPosition.x, kDropHeight, m_restPosition.z});
    Audio::Play("ChestFall");
    m_drop = Sequence::Create(this)
                 .Then(Tweens::MoveLocal(chest, m_restPosition, kDropSeconds).Ease(EasingType::QUAD_OUT))
                 .Call([this] { m_chestDustFX->Play(); })
                 .Then(Tweens::ShakePosition(chest, {kRattle, 0, 0}, kRattleSeconds, kRattleShape))
                 .Call([this] { StartWrapper(); });
    // The chest screen pauses the game, and a drop on game time would stand still.
    m_drop.RealTime();
}

void TreasureChestAnim::StartWrapper() {
    m_wrapperAnimator->SetEnabled(true);
    // Touches during the drop count as well: after two of them the wrapper starts at double speed.
    m_wrapperAnimator->SetFloat("Speed", m_fastForward ? kFastSpeed : 1);
    m_wrapperAnimator->SetTrigger(m_playShortAnim ? "StartFast" : "Start");
}

void TreasureChestAnim::Update() {
    // Each finger that lands counts, so two in the same frame are enough.
    m_touchCount += static_cast<int>(std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase));
    // The flag lets the speed-up through once per opening; without it the pitch would double again
    // on every frame.
    if (m_fastForward || m_touchCount < kTouchesToHurry) return;
    m_fastForward = true;
    // An opening sound that is already playing goes from pitch 2 to 4.
    m_openingSound.SetPitch(m_openingSound.Pitch() * kFastSpeed);
    m_wrapperAnimator->SetFloat("Speed", kFastSpeed);
}

void TreasureChestAnim::PlaySound(const std::string& sound) {
    if (sound.starts_with("ChestOpening")) {
        m_openingSound = Audio::Play(sound, 1, kOpeningPitch);
    } else {
        Audio::Play(sound);
    }
}

void TreasureChestAnim::OpenChestCap() {
    m_chestAnimator->SetTrigger("Open");
}

void TreasureChestAnim::CheckSwitchGem() {
    // Without gems the coin flow simply runs on.
    if (!m_hasGems) return;
    m_coinFlowFX->Stop();
    m_gemFlowFX->Play();
}

void TreasureChestAnim::ShowRewards() {
    Relay::AD::ShowLoadMsgH();
    m_actualUiCanvas->SetActive(true);
    m_rewardPanel->SetActive(true);
    m_showRewardAnimation->Play();
}

void TreasureChestAnim::SwitchGradientBackground() {
    m_backgroundGradient->gradient = m_effectGradientAfterFlash;
}

ParticleSystem& TreasureChestAnim::Effect(ETreasureChestFX treasureChestFX) const {
    switch (treasureChestFX) {
        case ETreasureChestFX::COIN_FLOW: return *m_coinFlowFX;
        case ETreasureChestFX::GLOW_BALL: return *m_ballFX;
        case ETreasureChestFX::UPGOING_TRAIL: return *m_upgoingTrailsFX;
        case ETreasureChestFX::INCOMING_TRAIL: return *m_incomingTrailsFX;
    }
    throw std::out_of_range("treasureChestFX");
}

void TreasureChestAnim::PlayFX(ETreasureChestFX treasureChestFX) {
    Effect(treasureChestFX).Play();
}

void TreasureChestAnim::StopFX(ETreasureChestFX treasureChestFX) {
    // Incoming trails only stop emitting, so particles in flight live out their time. The other
    // effects are cleared at once.
    if (treasureChestFX == ETreasureChestFX::INCOMING_TRAIL)
        return m_incomingTrailsFX->Stop(ParticleStop::StopEmitting);
    Effect(treasureChestFX).Stop(ParticleStop::StopEmittingAndClear);
    // CheckSwitchGem may have replaced the coins with gems, for which the enum has no value of its
    // own, so stopping the coin flow stops both.
    if (treasureChestFX == ETreasureChestFX::COIN_FLOW) m_gemFlowFX->Stop(ParticleStop::StopEmittingAndClear);
}

}  // namespace game
