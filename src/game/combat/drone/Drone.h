#pragma once

#include "engine/scene/Component.h"
#include "game/combat/crowd/IZombieKiller.h"
#include "game/combat/drone/DroneModuleType.h"
#include "game/combat/weapons/IWeaponWielder.h"

namespace game {

class DroneModuleBase;

enum class DroneFace { IDLE, FIGHTING };

/// The flying body of the player's drone, a singleton. It goes and looks where the module that it carries tells it to.
class Drone : public engine::Component, public IZombieKiller, public IWeaponWielder {
public:
    /// Appears beside the player.
    void Spawn();
    /// Shrinks away.
    void Despawn();

    /// Heads for its place beside the player.
    void SetIdleTarget();
    void SetTarget(engine::Vec3 point) { m_currentTarget = point; }
    void SetLookTarget(engine::Vec3 point);
    void StopLookingAtTarget() { m_lookAtTarget = false; }
    void OverrideSpeed(float speed) { m_currentSpeed = speed; }
    void StopOverridingSpeed() { m_currentSpeed = m_speed; }
    /// Holds it where it is.
    void OverridePosition() { m_overridePosition = true; }
    void StopOverridingPosition() { m_overridePosition = false; }
    /// Takes its height from the target instead of bobbing.
    void OverrideHeight() { m_overrideHeight = true; }
    void StopOverridingHeight() { m_overrideHeight = false; }
    /// Throws std::out_of_range for a value that is no face.
    void SetDroneFace(DroneFace face);

    float PreferredHeight() const { return m_idleTarget.y; }
    engine::Vec3 IdleTarget() const { return m_idleTarget; }
    float Speed() const { return m_currentSpeed; }
    engine::Ref<DroneModuleBase> CurrentModule() const { return m_currentDroneModule; }

    engine::Vec3 GetPosition() const override { return Position(); }
    engine::Quat GetRotation() const override;
    engine::Ref<engine::Animator> GetAnimator() const override { return m_droneAnimator; }
    engine::Ref<engine::Object> GetAnchor() const override;
    float GetFireRate() const override { return 1; }
    engine::Ref<ZombieInfo> GetNextTarget() const override { return {}; }
    void OnKillZombie(ZombieInfo& zombie) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CarryModule(EDroneModuleType type);
    void JumpToPlayer();

    engine::Vec3 m_idleTarget{0};  // from the player
    float m_speed = 10;
    float m_rotationSpeed = 10;  // share of the remaining turn, a second
    engine::Ref<engine::Animator> m_droneAnimator;

    EDroneModuleType m_currentEDroneModuleType = EDroneModuleType::RIFLE;
    engine::Ref<DroneModuleBase> m_currentDroneModule;
    engine::Vec3 m_currentTarget{0};
    engine::Vec3 m_currentLookTarget{0};
    engine::Vec3 m_velocity{0};
    engine::Vec3 m_prevPosition{0};
    engine::Vec3 m_baseScale{1};
    float m_currentSpeed = 0;
    DroneFace m_lastDroneFace = DroneFace::IDLE;
    bool m_lookAtTarget = false;
    bool m_overridePosition = false;
    bool m_overrideHeight = false;

    DESCRIBE(Drone, (), m_idleTarget, m_speed, m_rotationSpeed, m_droneAnimator)
};

}  // namespace game
