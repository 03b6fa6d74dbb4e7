#pragma once

#include "engine/physics/BodyPose.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

/// World axes along which a body can't move, or about which it can't turn. Flags; combine them with `|`.
enum class AxisLocks {
    None = 0,
    X = 1,
    Y = 2,
    Z = 4,
    TurnX = 8,
    TurnY = 16,
    TurnZ = 32,
    Rotation = TurnX | TurnY | TurnZ,
    HeightAndRotation = Y | Rotation,
    All = X | Z | HeightAndRotation,
};
BOOST_DESCRIBE_ENUM(AxisLocks, None, X, Y, Z, TurnX, TurnY, TurnZ, Rotation, HeightAndRotation, All)

constexpr AxisLocks operator|(AxisLocks a, AxisLocks b) {
    return static_cast<AxisLocks>(static_cast<int>(a) | static_cast<int>(b));
}

enum class ForceMode {
    Force,           ///< acts for one physics step
    Impulse,         ///< at once, divided by the mass
    VelocityChange,  ///< at once, whatever the mass
};

/// Lets physics move its object by the one solid collider on that object. Code may still set the object's pose, which
/// teleports the body. Deactivating it brings it to rest.
///
/// A sphere with `AxisLocks::HeightAndRotation` (or `All`) is a crowd member: thousands are affordable, they walk at
/// the velocity they are given, yield to whoever they press on, and leave the object's rotation to code.
class RigidBody : public Component {
public:
    /// What the simulation keeps of a body.
    struct State {
        BodyPose pose;
        Vec3 velocity{0};
        Vec3 angularVelocity{0};
        Vec3 angularImpulse{0};  ///< still to be applied
        bool sleeping = false;
    };

    /// After a step, what it achieved.
    Vec3 Velocity() const { return m_state.velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const { return m_state.angularVelocity; }
    void SetAngularVelocity(Vec3 angularVelocity);

    /// None of these moves a kinematic body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius` (0: no fading). `lift` lowers the point pushed from.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// A kinematic body is moved only by code, and pushes others aside. Becoming one stops it.
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool kinematic);
    AxisLocks Locks() const { return m_locks; }
    bool IsLocked(AxisLocks axes) const { return (m_locks | axes) == m_locks; }
    void SetLocks(AxisLocks locks);
    /// Without collisions it is also missed by triggers and queries.
    bool Collides() const { return m_collides; }
    void SetCollides(bool collides);
    /// Whether the object glides between steps, at the price of trailing by up to one.
    bool IsInterpolated() const { return m_interpolate; }
    void SetInterpolated(bool interpolate) { m_interpolate = interpolate; }
    /// Whether a fast free body is swept so that it can't skip a thin wall.
    bool IsContinuous() const { return m_continuous; }
    void SetContinuous(bool continuous) { m_continuous = continuous; }

    /// A free body falls asleep when it has come to rest; a push wakes it.
    bool IsSleeping() const { return m_state.sleeping; }
    void Sleep();

    float Mass() const { return std::max(m_mass, kMinMass); }
    bool UsesGravity() const { return m_useGravity; }
    /// Rates at which speed is lost, per second.
    float Damping() const { return m_damping; }
    float AngularDamping() const { return m_angularDamping; }
    /// A step runs as many as its most demanding free body asks for.
    int SolverIterations() const { return m_solverIterations; }
    void SetSolverIterations(int iterations) { m_solverIterations = iterations; }
    /// Radians a second.
    float MaxAngularSpeed() const { return m_maxAngularSpeed; }
    void SetMaxAngularSpeed(float speed) { m_maxAngularSpeed = speed; }
    /// How fast a crowd member is moved out of an overlap. Free bodies are parted without gaining any speed.
    float MaxDepenetrationSpeed() const { return m_maxDepenetrationSpeed; }
    void SetMaxDepenetrationSpeed(float speed) { m_maxDepenetrationSpeed = speed; }

    /// The first enabled solid collider of its object.
    Collider* MovedCollider() const;
    /// For the physics world.
    State& Simulated() { return m_state; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kMinMass = 1e-3f;

    void Reconsider();

    State m_state;
    float m_mass = 1;
    float m_damping = 0;
    float m_angularDamping = 0.5f;
    float m_maxAngularSpeed = 20;
    float m_maxDepenetrationSpeed = 10;
    int m_solverIterations = 6;
    AxisLocks m_locks = AxisLocks::None;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    bool m_collides = true;
    bool m_interpolate = true;
    bool m_continuous = false;

    DESCRIBE(RigidBody, (), m_mass, m_damping, m_angularDamping, m_maxAngularSpeed, m_maxDepenetrationSpeed,
             m_solverIterations, m_locks, m_isKinematic, m_useGravity, m_collides, m_interpolate, m_continuous)
};

}  // namespace engine
