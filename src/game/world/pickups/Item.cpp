/*
 * Runs a pickup from lying on the ground to being collected. Each update checks expiry first, then
 * the waiting time, then the ground distance to the player, which decides between collecting,
 * starting the flight or staying put. The subclass supplies distances and times and puts the
 * object away at the end.
 */
#include "game/world/pickups/Item.h"

#include <limits>

#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/player/PlayerController.h"

namespace game {
using namespace engine;

namespace {

constexpr float kMaxDepenetrationSpeed = 5;
constexpr float kAcceleration = 100;
constexpr float kTopSpeed = 20;
constexpr Vec3 kCatchOffset{0, 1.5f, 0};
constexpr float kHapticInterval = 0.08f;  // real seconds, for all items together

RunLocal<float> g_lastHapticTime;

}  // namespace

void Item::Awake() {
    m_body = Owner().GetComponent<RigidBody>();
    m_body->SetMaxDepenetrationSpeed(kMaxDepenetrationSpeed);
}

void Item::OnEnable() {
    m_timeBeforeGrab = m_timeBeforeDeath = std::numeric_limits<float>::max();
    m_mustMoveToPlayer = m_isDestroying = m_collectedItem = false;
}

void Item::Update() {
    const float now = Time::Now();
    if (now > m_timeBeforeDeath) {
        if (!std::exchange(m_isDestroying, true)) DestroyItem();
        return;
    }
    if (now < m_timeBeforeGrab) return;

    const Vec3 player = VeskLib::Get<PlayerController>()->CurrentPosition;
    // Height is left out: the flight ends 1.5 above the player's position, and 1.5 squared is
    // 2.25, beyond a small grab distance such as 0.3.
    const float sqrDistance = SqrLength(Flat(Position() - player));
    if (m_mustMoveToPlayer) FlyTowards(player);
    if (sqrDistance < GrabDistance() && !m_collectedItem) {
        Collect();
    } else if (!m_mustMoveToPlayer && sqrDistance < MagnetDistance()) {
        GoToPlayer();
    }
}

void Item::FlyTowards(Vec3 player) {
    // At 0.02 seconds a frame the speed grows by 2, so a standing start takes ten frames to reach
    // 20.
    if (m_speed < kTopSpeed) m_speed += kAcceleration * Time::Delta();
    Owner().SetPosition(MoveTowards(Position(), player + kCatchOffset, m_speed * Time::Delta()));
}

void Item::Collect() {
    m_collectedItem = true;
    CollectItemEffect();
    // Limits only the vibration; the item has been collected by now either way.
    if (Time::RealNow() - *g_lastHapticTime <= kHapticInterval) return;
    *g_lastHapticTime = Time::RealNow();
    Haptics::Play(HapticKind::Selection);
}

void Item::GoToPlayer() {
    // The body must be kinematic, or gravity and collisions would work against the positions set
    // in flight.
    SetPhysical(false);
    m_mustMoveToPlayer = true;
}

void Item::SetPhysical(bool physical) {
    m_body->SetKinematic(!physical);
    m_body->SetCollides(physical);
    m_body->SetInterpolated(physical);
}

}  // namespace game
