#pragma once

#include <array>

#include "engine/physics/RigidBody.h"

namespace engine {

/// A ball joint with limits, which ties its object's body to another while both move freely; the two then pass
/// through each other. Limits count from the pose in which they start to move. When deactivated it puts both
/// objects back as they were authored, so that a pooled ragdoll comes back whole.
class Joint : public Component {
public:
    RigidBody* Connected() const { return m_connected; }
    /// In the object's own space.
    Vec3 Anchor() const { return m_anchor; }
    Vec3 Axis() const { return m_axis; }
    /// Degrees that the axis may lean, and that the body may turn about it, to either side.
    float Swing() const { return m_swing; }
    float Twist() const { return m_twist; }

    void Awake() override;
    void OnDisable() override;

private:
    struct RestPose {
        Ref<Object> object;
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    Ref<RigidBody> m_connected;
    Vec3 m_anchor{0};
    Vec3 m_axis = kUp;
    float m_swing = 45;
    float m_twist = 20;
    std::array<RestPose, 2> m_rest;

    DESCRIBE(Joint, (), m_connected, m_anchor, m_axis, m_swing, m_twist)
};

}  // namespace engine
