/*
 * Turns pushes and automatic walks into motion through the character controller. Move and MoveTo
 * only record what is wanted; Update ramps the speed, picks a direction, applies the freeze, moves
 * and then animates, and each step uses what the one before left in m_speed. PreventMove or a
 * disabled controller skips all that and brings the player to rest.
 */
#include "game/combat/player/PlayerMovement.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "framework/parameters/GameParameterList.h"
#include "game/combat/player/PlayerController.h"

namespace game {

using namespace engine;
using VeskLib::GameParameters;

namespace {

// In top speeds a second.
constexpr float kAcceleration = 6.66f;
// From top speed to rest in a tenth of a second; getting up to speed takes about 0.15.
constexpr float kDeceleration = 10;

constexpr float kArrivalDistance = 0.1f;
constexpr float kApproachDistance = 0.5f;  // the last of an automatic walk, taken at half speed
constexpr float kAnimatorFullSpeed = 6;    // metres a second at which "Speed" is 1
constexpr float kHighestFooting = 0.6f;
const PropertyId kFreezePercent = "_FreezePercent";

}  // namespace

void PlayerMovement::Awake() {
    m_animator = m_characterVisual->GetComponentInChildren<Animator>();
    m_controller = Owner().GetComponent<CharacterController>();
    m_baseController = Owner().GetComponent<PlayerController>();
}

void PlayerMovement::Start() {
    // Share of freeze lost per second: with a duration of 2, a full freeze loses 0.5 a second.
    m_unfreezeDurationFactor = 1 / GameParameters().PlayerUnfreezeMaxDuration;
}

// Counts as a push for one Update only, so it must be called every frame to keep going. The
// direction is kept, and the player coasts along it while slowing down.
void PlayerMovement::Move(float x, float z) {
    m_lastInput = {x, z};
    m_inputReceived = true;
}

// A new target replaces the old one, whose callback is then dropped without being called.
void PlayerMovement::MoveTo(Vec3 target, std::function<void()> onTargetReached) {
    m_targetPosition = target;
    m_onTargetReached = std::move(onTargetReached);
    m_isMovingAutomatically = true;
}

void PlayerMovement::EndMoveTo() {
    m_isMovingAutomatically = false;
    // Emptied before the call, so the callback may start another MoveTo without losing its own
    // callback, and a second EndMoveTo calls nothing.
    if (const auto callback = std::exchange(m_onTargetReached, nullptr)) callback();
}

void PlayerMovement::SetColliderEnabled(bool enabled) {
    m_controller->SetEnabled(enabled);
}

void PlayerMovement::SetFreezePercentage(float percentage) {
    if (!m_baseController->IsTankEquipped()) m_freezePercentage = percentage;
}

void PlayerMovement::Update() {
    // An automatic walk stays pending through this and goes on once the player may move again.
    if (m_baseController->PreventMove.HasToken() || !m_controller->IsEnabled()) return StandStill();

    // Without this, gravity would keep adding to the fall speed while the player stands.
    if (m_controller->IsGrounded() && m_velocity.y < 0) m_velocity.y = 0;
    RampSpeed();
    const Vec2 direction = Steer();
    ApplyFreeze();

    // Uses the velocity of the previous frame, so it must come before the next line. Turning it
    // back by the character's yaw gives motion relative to where the character faces.
    const Vec3 strafe = AngleAxis(-ToEuler(m_characterVisual->Rotation()).y, kUp) * m_velocity;
    m_velocity = {direction.x * m_speed, m_velocity.y + Physics::Gravity().y * Time::Delta(), direction.y * m_speed};
    m_controller->Move(m_velocity * Time::Delta());

    const float groundSpeed = Length(direction) * m_speed;
    Animate(groundSpeed, strafe);
    m_animator->SetFloat("SpeedMult", std::max(groundSpeed / DefaultSpeed, 1.0f));
    KeepOnGround();
}

void PlayerMovement::StandStill() {
    m_velocity = kZero;
    m_speed = 0;
    m_lastInput = Vec2(0);
    Animate(0, kZero);
}

void PlayerMovement::RampSpeed() {
    // The exchange stands first so that the flag is used up even during an automatic walk; after
    // || it would be skipped and count later.
    const bool isDriven = std::exchange(m_inputReceived, false) || m_isMovingAutomatically;
    const float rate = MaxSpeed * (isDriven ? kAcceleration : kDeceleration);
    m_speed = MoveTowards(m_speed, isDriven ? MaxSpeed : 0, rate * Time::Delta());
}

Vec2 PlayerMovement::Steer() {
    if (!m_isMovingAutomatically) return m_lastInput;
    const Vec3 offset = m_targetPosition - Position();
    const float distance = Length(Flat(offset));
    if (distance < kArrivalDistance) {
        EndMoveTo();
        return m_lastInput;
    }
    // Length 1 when far off and 0.5 when near: at 0.4 metres the offset is divided by 0.8. The
    // arrival check above keeps the divisor away from zero.
    return Vec2(offset.x, offset.z) / (distance < kApproachDistance ? 2 * distance : distance);
}

void PlayerMovement::ApplyFreeze() {
    if (m_freezePercentage <= 0) return;
    m_speed *= 1 - m_freezePercentage;
    const float look = m_freezePercentage / GameParameters().FrozenZombieExplosionFreezePercentagePlayer;
    const float thawed = std::max(m_freezePercentage - m_unfreezeDurationFactor * Time::Delta(), 0.0f);
    m_freezePercentage = m_baseController->IsTankEquipped() ? 0 : thawed;
    // The frame in which the thaw ends writes 0, which clears the look; later frames return at the
    // top. Until then, a freeze of 0.4 against a parameter of 0.8 shows as 0.5.
    m_characterRenderer->Properties().SetFloat(kFreezePercent, m_freezePercentage > 0 ? look : 0);
}

void PlayerMovement::Animate(float groundSpeed, Vec3 strafe) {
    const float speed = groundSpeed / kAnimatorFullSpeed;
    if (m_baseController->IsTankEquipped()) m_baseController->TankAnimator->SetFloat("Speed", speed);
    m_animator->SetFloat("Speed", speed);
    m_animator->SetFloat("StrafeX", strafe.x);
    m_animator->SetFloat("StrafeY", strafe.z);
}

void PlayerMovement::KeepOnGround() {
    if (Position().y <= kHighestFooting) return;
    m_baseController->CurrentRooms.clear();
    // Puts the player back at height zero in the same spot; the rooms there are entered afresh
    // through the trigger callbacks.
    m_baseController->Teleport(Flat(Position()));
}

}  // namespace game
