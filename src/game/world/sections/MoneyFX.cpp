/*
 * Moves coin particles to an anchor and pays out their worth on arrival. Emit adds to the total in
 * flight; each LateUpdate moves the coins, sums what is still flying and credits the difference. A
 * particle that died early is missing from that sum, so its worth is paid as well.
 */
#include "game/world/sections/MoneyFX.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "framework/core/save/SaveManager.h"
#include "game/combat/effects/MoneyFXAnchor.h"

namespace game {
using namespace engine;
using VeskLib::SaveManager;

namespace {

/// The top speed, in distances to the anchor a second.
constexpr float kSpeedFactor = 5 / 0.3601307f;
// Squared, so a coin lands within 0.01 of its target.
constexpr float kSqrLandingDistance = 0.0001f;
constexpr float kLifeAfterLanding = 0.01f;

}  // namespace

void MoneyFX::Awake() {
    if (!m_system) m_system = Owner().GetComponent<ParticleSystem>();
    for (Vec3& offset : m_randomOffsets) offset = Random().InsideUnitSphere();
    SaveManager::Instance().OnSettle.Add({this, &MoneyFX::Settle}, SaveManager::kSettlePayouts);
}

void MoneyFX::ConnectTo(MoneyFXAnchor& anchor, Arrival onTargetReached) {
    // Coins bound for the old anchor are paid to the old callback before it is replaced.
    if (m_anchorToReach.Get() != &anchor) Settle();
    m_anchorToReach = &anchor;
    m_onTargetReached = std::move(onTargetReached);
    if (!m_system->IsPlaying()) m_system->Play();
}

void MoneyFX::Emit(unsigned value) {
    m_system->EmitOne().seed = value;
    m_currentSpawnedValue += static_cast<int>(value);
}

void MoneyFX::StopFX() {
    m_system->Stop(ParticleStop::StopEmitting);
}

void MoneyFX::LateUpdate() {
    if (m_currentSpawnedValue == 0) return;
    if (!m_anchorToReach) return Settle();
    const int stillFlying = Fly();
    // With 30 spawned and 20 still flying, 10 are credited.
    Credit(m_currentSpawnedValue - stillFlying);
}

MoneyFX::Step MoneyFX::SmartMoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    return {MoveTowards(current, target, maxDistanceDelta), SqrDistance(current, target)};
}

int MoneyFX::Fly() {
    const Vec3 anchor = m_anchorToReach->Position();
    // Based on the distance from this object, not from each coin, so all coins share one top
    // speed.
    const float topStep = Distance(Position(), anchor) * kSpeedFactor * Time::Delta();
    const std::span<Particle> particles = m_system->Particles();
    HandleParticleChange(static_cast<int>(particles.size()));
    int stillFlying = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle& coin = particles[i];
        const Vec3 target = anchor + m_randomOffsets[i % m_randomOffsets.size()] * m_anchorToReach->Radius();
        const float pace = Easing::Ease(m_easingType, InverseLerp(m_startLifetime, m_endLifetime, coin.Age()));
        const Step step = SmartMoveTowards(coin.position, target, pace * topStep);
        coin.position = step.position;
        // A seed of 0 marks a coin as landed, so it counts once. None land while time stands
        // still.
        if (coin.seed != 0 && step.sqrDistance <= kSqrLandingDistance && Time::Scale() > 0) {
            coin.remainingLife = kLifeAfterLanding;
            coin.seed = 0;
        }
        if (coin.position == target) coin.velocity = kZero;  // or its toss would carry it off again
        stillFlying += static_cast<int>(coin.seed);
    }
    return stillFlying;
}

void MoneyFX::Credit(int value) {
    if (value <= 0) return;
    // Lowered before the callback runs, so that a call back into this class sees the new total.
    m_currentSpawnedValue -= value;
    if (m_onTargetReached && !m_onTargetReached->HasEnded()) (*m_onTargetReached)(static_cast<unsigned>(value));
}

void MoneyFX::Settle() {
    if (m_currentSpawnedValue == 0) return;
    // Cleared first, so no particle outlives the worth that is paid for it here.
    if (m_system) m_system->Clear();
    Credit(m_currentSpawnedValue);
}

}  // namespace game
