#pragma once

#include "engine/base/Math.h"

namespace engine {

class Object;

/// Where the simulation has a body. Its object may trail by up to a step, when interpolated, and may be moved by
/// code, which is told apart by remembering what was last written to it.
class BodyPose {
public:
    /// Starts over from the object's pose. Unless the body `turns`, the rotation is the object's own business.
    void Reset(const Object& object, bool turns);
    /// Starts over if code has moved the object, and answers whether it had.
    bool AdoptIfMoved(const Object& object);
    /// The outcome of a step.
    void Advance(Vec3 position, Quat rotation = kNoRotation);
    /// Puts the object `fraction` of the way from the step before to the latest.
    void Show(Object& object, float fraction);

    Vec3 Position() const { return m_latest.position; }
    Quat Rotation() const { return m_latest.rotation; }

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    Pose m_latest;
    Pose m_previous;
    Pose m_shown;
    bool m_turns = false;
};

}  // namespace engine
