/*
 * Moves the drone toward a target point, turns it and feeds its animator on each update. Awake
 * sets the starting state, then Start attaches the saved module and listens for a change of
 * equipment. Spawn and Despawn show and hide one object instead of creating and destroying it, so
 * the module stays attached meanwhile.
 */
#include "game/combat/drone/Drone.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleBase.h"
#include "game/combat/drone/Flight.h"
#include "game/combat/player/PlayerController.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace {
constexpr float kDespawnSeconds = 0.3f;
constexpr float kLeanDampSeconds = 0.1f;
constexpr float kFaceFadeShare = 0.2f;
constexpr int kFaceLayer = 1;
}  // namespace

void Drone::Awake() {
    InitSingleton(this);
    m_currentSpeed = m_speed;
    m_currentTarget = m_idleTarget;
    m_baseScale = Owner().LocalScale();
}

void Drone::Start() {
    CarryModule(SaveData().DroneData.EquippedModule);
    Get<DroneManager>()->OnEquippedModuleChanged.Add(
        this, [this](EDroneModuleType, EDroneModuleType type) { CarryModule(type); });
    JumpToPlayer();
}

void Drone::OnDestroy() {
    if (m_currentDroneModule) m_currentDroneModule->OnDespawn();
}

void Drone::Update() {
    Vec3 position = Position();
    if (!m_overridePosition) {
        position = Flight::Glide(position, m_currentTarget, m_velocity, m_currentSpeed);
        // This replaces the height that Glide gave, so the target's y counts only while the height
        // is overridden.
        if (!m_overrideHeight) position.y = PreferredHeight() + Flight::Bob(Time::Now());
        Owner().SetPosition(position);
    }
    Flight::Turn(Owner(), Flat((m_lookAtTarget ? m_currentLookTarget : m_currentTarget) - position), m_rotationSpeed);

    // Compares the direction of travel with the nose: 1 is straight ahead, 0 sideways and -1
    // backwards. It needs last frame's position, which is why that is updated at the end.
    const float forward = glm::dot(Normalized(position - m_prevPosition), Owner().Forward());
    m_droneAnimator->SetFloat("Forward", forward, kLeanDampSeconds, Time::Delta());
    m_prevPosition = position;
}

void Drone::Spawn() {
    // Stops a shrink that is still running, which would otherwise deactivate the drone after its
    // return. The scale is then restored, as the shrink leaves it at zero or partway.
    KillTweens(&Owner());
    Owner().SetLocalScale(m_baseScale);
    Owner().SetActive(true);
    JumpToPlayer();
}

void Drone::Despawn() {
    KillTweens(&Owner());
    Tweens::Scale(Owner(), 0, kDespawnSeconds).Ease(EasingType::BACK_IN).OnComplete([this] {
        Owner().SetActive(false);
        m_lastDroneFace = DroneFace::IDLE;  // the animator starts afresh
    });
}

void Drone::JumpToPlayer() {
    SetIdleTarget();
    Owner().SetPosition(m_currentTarget);
    // Keeps the jump from counting as flight in the next update.
    m_prevPosition = m_currentTarget;
}

void Drone::SetIdleTarget() {
    // The point is fixed at the time of the call, so it must be called again to keep up with a
    // moving player.
    m_currentTarget = Get<PlayerController>()->Position() + m_idleTarget;
}

void Drone::SetLookTarget(Vec3 point) {
    m_currentLookTarget = point;
    m_lookAtTarget = true;
}

void Drone::SetDroneFace(DroneFace face) {
    if (face == m_lastDroneFace) return;
    // Checked before the face is stored, so a bad value leaves the last one in place.
    if (face != DroneFace::IDLE && face != DroneFace::FIGHTING) throw std::out_of_range("face");
    m_lastDroneFace = face;
    if (!m_droneAnimator) return;
    m_droneAnimator->CrossFadeNormalized(face == DroneFace::FIGHTING ? "DroneFighting" : "DroneIdle_Blink",
                                         kFaceFadeShare, kFaceLayer);
}

void Drone::CarryModule(EDroneModuleType type) {
    if (m_currentDroneModule) {
        // The old module gets its OnDespawn while it is still whole, then is switched off before
        // it is destroyed.
        m_currentDroneModule->OnDespawn();
        m_currentDroneModule->SetEnabled(false);
        Destroy(&m_currentDroneModule->Owner());
    }
    m_currentEDroneModuleType = type;
    m_currentDroneModule = &Instantiate(*Get<DroneManager>()->GetDroneModuleTemplate(type), &Owner());
    m_currentDroneModule->Init(*this);
}

Quat Drone::GetRotation() const {
    return Owner().Rotation();
}

Ref<Object> Drone::GetAnchor() const {
    return &Owner();
}

void Drone::OnKillZombie(ZombieInfo&) {
    ++SaveData().DroneKillCount;
    // The kill goes to the module carried now, so one that lands after a swap counts for the new
    // module.
    ++SaveData().DroneModulesData[m_currentEDroneModuleType].KillCount;
}

}  // namespace game
