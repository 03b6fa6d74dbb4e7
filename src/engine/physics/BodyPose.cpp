/*
 * Keeps a body's last two simulated poses and the one last written to its object. Advance shifts
 * the pair after a step, Show writes a blend of the two, and AdoptIfMoved compares the object with
 * what was written. Reset makes all three equal, so no blend leads back to the old place.
 */
#include "engine/physics/BodyPose.h"

#include "engine/scene/Object.h"

namespace engine {
namespace {

// Writing a world pose under a parent and reading it back is not exact.
constexpr float kSqrPositionSlack = 1e-6f;
constexpr float kSameRotation = 1 - 1e-5f;

}  // namespace

void BodyPose::Reset(const Object& object, bool turns) {
    m_turns = turns;
    m_latest = m_previous = m_shown = {object.Position(), turns ? object.Rotation() : kNoRotation};
}

bool BodyPose::AdoptIfMoved(const Object& object) {
    // A quaternion and its negative are the same rotation, so the dot product's sign is ignored.
    const bool moved = SqrDistance(object.Position(), m_shown.position) > kSqrPositionSlack ||
                       (m_turns && std::abs(glm::dot(object.Rotation(), m_shown.rotation)) < kSameRotation);
    if (moved) Reset(object, m_turns);
    return moved;
}

void BodyPose::Advance(Vec3 position, Quat rotation) {
    m_previous = m_latest;
    m_latest = {position, rotation};
}

void BodyPose::Show(Object& object, float fraction) {
    m_shown.position = Lerp(m_previous.position, m_latest.position, fraction);
    if (!m_turns) return object.SetPosition(m_shown.position);
    m_shown.rotation = glm::normalize(Slerp(m_previous.rotation, m_latest.rotation, fraction));
    object.SetPose(m_shown.position, m_shown.rotation);
}

}  // namespace engine
