/*
 * Runs one pooled bar for one entity at a time. AttachTo binds it, LateUpdate moves it along and
 * calls Refresh while the shown value lags behind the real one, and ReturnToPool unbinds it and
 * undoes its tweens. The damage and death tweens both drive the object's scale, so the order in
 * which they are killed and the scale is reset matters.
 */
#include "game/combat/health/HealthBar.h"

#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "framework/core/pools/MasterPool.h"

namespace game {
namespace {

using namespace engine;

constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.3f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kVanishSeconds = 0.3f;

const PropertyId kProgress = "_Progress";
const PropertyId kTickCount = "_TickCount";
const PropertyId kLifeColors[] = {"_LowLifeColor", "_HighLifeColor"};

}  // namespace

HealthBar& HealthBar::AttachTo(IHealthEntity& entity, const HealthBar& barTemplate) {
    HealthBar& bar = VeskLib::MasterPool::SpawnObject(barTemplate, entity.GetHealthBarPosition());
    bar.m_healthEntity = &entity;
    // A reused bar still has the last entity's value and speed. It starts full and slides to the
    // real health from there.
    bar.m_lastHealth = 1;
    bar.m_healthVelocity = 0;
    bar.Refresh();
    return bar;
}

void HealthBar::ReturnToPool(const HealthBar& barTemplate) {
    m_healthEntity = nullptr;
    // The next entity must not inherit half a reaction.
    m_damageTakenTween.Kill();
    // A flash killed halfway leaves mixed colours behind; factor 0 writes the material's own back.
    SetDamageFactor(0);
    ResetScale();
    VeskLib::MasterPool::ReturnObject(barTemplate, *this);
}

void HealthBar::Awake() {
    m_originalScale = Owner().LocalScale();
    m_meshRenderer->sortingLayer = SortingLayer::WorldUI;
    m_meshRenderer->sortingOrder = kSortingOrder;
}

void HealthBar::LateUpdate() {
    const IHealthEntity* entity = m_healthEntity;
    if (!entity) return;
    // The comparison is with the smoothed value, so after a drop from 1 to 0.5 Refresh runs each
    // frame until the bar has all but reached 0.5.
    if (!Approximately(m_lastHealth, entity->GetHealthPercent()) ||
        (m_displayTick && m_lastTickCount != entity->GetHealthSegmentToDisplay())) {
        Refresh();
    }
    // Stands outside the test, since an entity can move while its health stays the same.
    Owner().SetPosition(entity->GetHealthBarPosition());
}

void HealthBar::Refresh() {
    const IHealthEntity* entity = m_healthEntity;
    if (!entity) return;
    // m_healthVelocity is updated by the call and carries the slide's speed over to the next
    // frame.
    m_lastHealth = SmoothDamp(m_lastHealth, entity->GetHealthPercent(), m_healthVelocity, kSmoothTime, Time::Delta());
    m_meshRenderer->Properties().SetFloat(kProgress, m_lastHealth);
    if (!m_displayTick) return;
    m_lastTickCount = entity->GetHealthSegmentToDisplay();
    m_meshRenderer->Properties().SetFloat(kTickCount, static_cast<float>(m_lastTickCount));
}

void HealthBar::OnDamageTaken() {
    // A hit during the reaction replays it from the start; a second punch on top would begin from
    // a swollen scale.
    if (m_damageTakenTween.IsActive()) return m_damageTakenTween.Restart();
    const auto flash = [this](float from, float to) {
        return Tweens::Value<float>(this, from, to, kFlashSeconds, [this](float factor) { SetDamageFactor(factor); });
    };
    // The punch and the flash start together. The punch is the longer at 0.3 seconds, so the wait
    // lasts until 0.4 and the colour is back at 0.5.
    m_damageTakenTween = Sequence::Create(this)
                             .Then(Tweens::PunchScale(Owner(), m_originalScale * kPunch, kPunchSeconds))
                             .With(flash(0, 1))
                             .Wait(kFlashSeconds)
                             .Then(flash(1, 0))
                             .Reusable();
}

void HealthBar::SetDamageFactor(float factor) {
    for (const PropertyId& id : kLifeColors) {
        // Each step blends from the shared material's colour, not from the last result, so the
        // flash does not build up: 0.5 is halfway to m_hitColor and 0 is the plain colour.
        m_meshRenderer->Properties().SetColor(id,
                                              Lerp(m_meshRenderer->SharedMaterial().GetColor(id), m_hitColor, factor));
    }
}

void HealthBar::OnKilled() {
    m_killedTween.Kill();
    // The delay equals the punch's length, so the last hit's swelling is over before the shrinking
    // takes hold of the scale.
    m_killedTween = Tweens::Scale(Owner(), 0.0f, kVanishSeconds).Ease(EasingType::BACK_IN).Delay(kPunchSeconds);
}

void HealthBar::ResetScale() {
    // Killed first, or a running shrink would overwrite the restored scale at its next step.
    m_killedTween.Kill();
    Owner().SetLocalScale(m_originalScale);
}

}  // namespace game
