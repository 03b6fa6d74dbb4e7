/*
 * Flies a pooled ball along a quadratic curve, drops a puddle at the end and gives the ball back
 * to its pool a little later. Setup must run on each reuse, since it resets the clock and the
 * landed flag that Update steers by. The target icon is detached for the flight and attached again
 * before the return.
 */
#include "game/combat/acid/AcidBall.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "framework/core/pools/MasterPool.h"
#include "game/Shortcuts.h"
#include "game/combat/acid/AcidPuddle.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/world/hub/MasterPoolReference.h"

namespace game {
namespace {

using namespace engine;
using Shortcuts::Get;
using VeskLib::MasterPool;

constexpr float kShortestFlight = 0.5f;
constexpr float kArcLift = 4;
/// Seconds after its arrival, in which its trail fades.
constexpr float kAfterlife = 0.3f;
constexpr float kAboveGround = 0.01f;

}  // namespace

void AcidBall::Setup(Ref<ZombieInfo> instigator, Vec3 start, Vec3 end) {
    m_instigator = instigator;
    m_reachedTarget = false;
    m_lifeTime = 0;
    m_start = start;
    m_end = end;
    m_bezier = (start + end) / 2.0f + kUp * kArcLift;
    // A distance of 10 at speed 40 would take 0.25 seconds, which is raised to 0.5.
    m_arrivalTime =
        std::max(Distance(start, end) / Shortcuts::GameParameters().SpitterProjectileSpeed, kShortestFlight);
    // Without a parent the marker stays on the landing point while the ball moves.
    m_targetIcon->SetParent(nullptr);
    m_targetIcon->SetPosition(end + kUp * kAboveGround);
    m_onLaunched();
}

void AcidBall::Update() {
    m_lifeTime += Time::Delta();
    if (!m_reachedTarget) {
        const float t = m_lifeTime / m_arrivalTime;
        // The curve does not pass through m_bezier: halfway it has half of the lift, 2 units above
        // the middle of the straight line.
        Owner().SetPosition(LerpUnclamped(LerpUnclamped(m_start, m_bezier, t), LerpUnclamped(m_bezier, m_end, t), t));
        // Entering the lobby lands the ball early, with the puddle still at m_end. The ball then
        // waits out its planned flight time and the afterlife before it goes back.
        if (t >= 1 || Shortcuts::GameStateManager()->State() == VeskLib::EGameState::LOBBY) Land();
    } else if (m_lifeTime > m_arrivalTime + kAfterlife) {
        m_targetIcon->SetParent(&Owner());
        MasterPool::ReturnObject(*Get<MasterPoolReference>()->AcidBall, *this);
    }
}

void AcidBall::Land() {
    m_reachedTarget = true;
    // The random height makes it unlikely that overlapping puddles lie in exactly the same plane
    // and flicker.
    const Vec3 position = m_end + kUp * (Random().Value() * kAboveGround);
    const Quat lyingFlat = Euler(-90, Random().Range(0.0f, 360.0f), 0);
    MasterPool::SpawnObject(*Get<MasterPoolReference>()->AcidPuddle, position, lyingFlat).Setup();
    m_onLanded();
}

}  // namespace game
