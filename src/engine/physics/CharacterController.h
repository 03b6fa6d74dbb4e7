#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An upright capsule that code walks about. It slides along scenery, is held up (but never pushed) by the crowd,
/// stands on slopes of up to 45 degrees, and is sensed by triggers. Gravity is the caller's business.
class CharacterController : public CapsuleCollider {
public:
    /// Moves the object by as much of `motion` as there is room for. Does nothing while switched off.
    void Move(Vec3 motion);
    /// What the last move achieved, per second.
    Vec3 Velocity() const { return m_velocity; }
    /// Whether the last move ended on something to stand on.
    bool IsGrounded() const { return m_grounded; }

private:
    void YieldToCrowd(Convex& capsule, Vec3 stride, std::uint32_t layers) const;
    bool LeaveScenery(Convex& capsule, std::uint32_t layers);

    Vec3 m_velocity{0};
    bool m_grounded = false;

    DESCRIBE(CharacterController, (CapsuleCollider))
};

}  // namespace engine
