#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class CharacterController;
class Renderer;
}  // namespace engine

namespace game {

class PlayerController;

/// Walks the player's capsule, by the stick or by itself towards a point, and tells the animator how. It stands still
/// while the controller's `PreventMove` is held or the capsule is off.
class PlayerMovement : public engine::Component {
public:
    static constexpr int kExecutionOrder = 1;  // after the controller, so that the stick acts in the same frame

    /// This frame's input along the world's x and z; at most 1 long.
    void Move(float x, float z);
    /// Walks there by itself, whatever the stick says. Heights are ignored.
    void MoveTo(engine::Vec3 target, std::function<void()> onTargetReached = {});
    /// Stops that walk and keeps its callback.
    void CancelMoveTo() { m_isMovingAutomatically = false; }
    /// Stops it as if it had arrived.
    void EndMoveTo();
    void SetColliderEnabled(bool enabled);
    /// Takes that share of the top speed off the current one.
    void SlowDown(float share) { m_speed -= MaxSpeed * share; }
    /// From 0 (free) to 1 (stiff); it thaws by itself. The tank does not freeze.
    void SetFreezePercentage(float percentage);
    float FreezePercentage() const { return m_freezePercentage; }
    float Speed() const { return m_speed; }

    float MaxSpeed = 0;
    /// The speed at which the run plays at its own pace.
    float DefaultSpeed = 1;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void StandStill();
    void RampSpeed();
    engine::Vec2 Steer();
    void ApplyFreeze();
    void Animate(float groundSpeed, engine::Vec3 strafe);
    void KeepOnGround();

    engine::Ref<engine::Object> m_characterVisual;
    engine::Ref<engine::Renderer> m_characterRenderer;

    engine::Ref<engine::CharacterController> m_controller;
    engine::Ref<PlayerController> m_baseController;
    engine::Ref<engine::Animator> m_animator;
    engine::Vec3 m_velocity{0};
    engine::Vec2 m_lastInput{0};
    float m_speed = 0;
    bool m_inputReceived = false;
    bool m_isMovingAutomatically = false;
    engine::Vec3 m_targetPosition{0};
    std::function<void()> m_onTargetReached;
    float m_freezePercentage = 0;
    float m_unfreezeDurationFactor = 1;  // thaw a second

    DESCRIBE(PlayerMovement, (), m_characterVisual, m_characterRenderer)
};

}  // namespace game
