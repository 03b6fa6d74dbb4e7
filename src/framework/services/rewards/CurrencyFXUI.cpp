#include "framework/services/rewards/CurrencyFXUI.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "framework/core/time/Easing.h"
#include "framework/services/items/GCurrency.h"
#include "framework/services/rewards/CoinText.h"
#include "framework/services/rewards/RewardPayouts.h"
#include "framework/ui/views/UIView.h"

namespace VeskLib {

using namespace engine;

namespace {

constexpr float kLandingAge = 0.8f;  // of a particle's life
constexpr float kVolume = 0.8f;
constexpr float kHapticGap = 0.08f;
constexpr float kPunchSize = 0.3f;
constexpr float kPunchSeconds = 0.08f;

struct Landings {
    float lastHapticTime = -1;
    /// By counter. Shared, so that no effect takes another's punch for the counter's resting scale.
    std::unordered_map<Ref<Object>, Tween> punches;
};

RunLocal<Landings> g_landings;

}  // namespace

ParticleSystem& CurrencyFXUI::System() {
    if (!m_system) m_system = Owner().GetComponent<ParticleSystem>();
    return *m_system;
}

void CurrencyFXUI::Awake() {
    System();
    if (!m_uiView) m_uiView = Owner().GetComponentInParent<UIView>();
    SetPosToReach(m_posToReach);
}

void CurrencyFXUI::SetPosToReach(Ref<Object> target) {
    m_posToReach = target;
    if (!target || !target->Parent()) return;
    g_landings->punches[target->Parent()].Complete();
    m_originalScale = target->Parent()->LocalScale();
}

void CurrencyFXUI::Play(int coinToGive, bool displayText, std::function<void()> onEnd, int cycleCount,
                        int particlePerCycle, float speedFactor) {
    coinToGive = std::max(coinToGive, 0);
    if (speedFactor <= 0) speedFactor = 1;  // or the reward would never arrive

    ParticleSystem& system = System();
    if (system.IsPlaying()) system.Stop();
    ParticleSystem::Burst& burst = system.bursts.at(0);
    burst.cycles = std::max(cycleCount, 1);
    burst.count = static_cast<float>(particlePerCycle);
    system.simulationSpeed = speedFactor;
    system.Play();

    Get<RewardPayouts>()->Pay({.currency = m_currency,
                               .amount = coinToGive,
                               .shares = burst.cycles,
                               .interval = burst.interval / speedFactor,
                               .flightTime = system.life.max * kLandingAge / speedFactor,
                               .effect = this,
                               .onEnd = std::move(onEnd)});
    if (!m_textGroup) return;
    m_textGroup->Owner().SetActive(displayText);
    if (displayText) ShowLabel(coinToGive);
}

void CurrencyFXUI::ShowLabel(int amount) {
    Object& label = m_textGroup->Owner();
    m_textCoin->SetText(fmt::format("+ {}", amount));
    m_textGroup->alpha = 1;
    m_textSequence.Kill();
    label.SetLocalPosition(kZero);
    m_textSequence = Sequence::Create(&label)
                         .Then(Tweens::Scale(label, 1, 0.3f).From(kZero).Ease(EasingType::BACK_OUT))
                         .With(Tweens::MoveLocalAxis(label, 1, 1.5f, 1).Delay(0.1f))
                         .With(Tweens::Fade(*m_textGroup, 0, 0.5f).Delay(0.6f));
    m_textSequence.RealTime();
}

void CurrencyFXUI::ShowLanding() {
    if (Time::RealNow() - g_landings->lastHapticTime > kHapticGap) {
        Haptics::Play(HapticKind::Selection);
        g_landings->lastHapticTime = Time::RealNow();
    }
    Audio::Play(m_sound, kVolume);

    const Ref<Object> widget = m_posToReach ? m_posToReach->Parent() : nullptr;
    if (!widget || m_preventScaleWidget) return;
    Tween& punch = g_landings->punches[widget];
    punch.Kill();
    widget->SetLocalScale(m_originalScale);
    punch = Tweens::PunchScale(*widget, Vec3(kPunchSize), kPunchSeconds, {.vibrato = 1}).RealTime();
}

bool CurrencyFXUI::HasParticles() const {
    return Owner().IsActive() && m_system && m_system->ParticleCount() > 0;
}

void CurrencyFXUI::LateUpdate() {
    if (!m_uiView || !m_uiView->IsVisible()) return;
    const int count = m_system->ParticleCount();
    if (count > std::exchange(m_lastParticleAmount, count)) Audio::Play(m_spawnSound, kVolume);
    if (count == 0) return;
    if (!m_posToReach) FindCounter();
    if (m_posToReach) Steer();
}

void CurrencyFXUI::FindCounter() {
    if (!*CoinText::CurrentCoinText) return;
    const Ref<CoinText> counter = m_currency == MainCurrency() ? *CoinText::CurrentCoinText : *CoinText::CurrentHCText;
    if (counter) SetPosToReach(&counter->Owner());
}

void CurrencyFXUI::Steer() {
    const Vec3 target = Owner().InverseTransformPoint(m_posToReach->Position());
    for (Particle& particle : m_system->Particles()) {
        const float progress = InverseLerp(m_startLifetime, 1, particle.Age());
        if (progress > 0) {
            particle.position = Lerp(particle.spare, target, Easing::Ease(m_easingType, progress));
        } else {
            particle.spare = particle.position;
        }
    }
}

}  // namespace VeskLib
