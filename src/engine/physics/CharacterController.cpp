#include "engine/physics/CharacterController.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kStride = 0.5f;         // of the radius: too short to get past the middle of any wall
constexpr int kMaxStrides = 256;        // a longer move is cut short
constexpr int kMaxPasses = 4;           // enough to settle in a corner
constexpr float kWalkable = 0.707f;     // the least upward share of a floor's normal
constexpr float kGroundReach = 0.01f;   // metres
constexpr float kNegligible = 0.0001f;  // metres

/// Floors push straight up and walls straight sideways, so that the one is not slid down nor the other climbed.
Vec3 WayOut(const Separation& overlap) {
    if (overlap.normal.y >= kWalkable) return kUp * (-overlap.distance / overlap.normal.y);
    if (overlap.normal.y <= -kWalkable) return overlap.normal * -overlap.distance;
    const Vec3 sideways = Flat(overlap.normal);
    return sideways * (-overlap.distance / SqrLength(sideways));
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled() || !std::isfinite(SqrLength(motion))) return;
    PhysicsWorld& world = PhysicsWorld::Current();
    const std::uint32_t layers = world.Settings().Meets(Owner().Layer()).bits;
    Convex capsule = Volume();
    const Vec3 start = capsule.center;

    const float longest = std::max(capsule.radius * kStride, kGroundReach);
    const int strides = Clamp(CeilToInt(Length(motion) / longest), 1, kMaxStrides);
    const Vec3 stride = ClampLength(motion / static_cast<float>(strides), longest);
    for (int i = 0; i < strides; ++i) {
        capsule.center += stride;
        YieldToCrowd(capsule, stride, layers);
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            if (!LeaveScenery(capsule, layers)) break;
        }
    }

    const Vec3 achieved = capsule.center - start;
    m_velocity = Time::Delta() > 0 ? achieved / Time::Delta() : kZero;
    Owner().SetPosition(Position() + achieved);
    world.NoteMoved(*this);
}

void CharacterController::YieldToCrowd(Convex& capsule, Vec3 stride, std::uint32_t layers) const {
    PhysicsWorld::Current().ForEachInCrowd(capsule.Bounds(), layers, [&](Collider&, const Convex& member) {
        const Separation gap = Separate(capsule, member);
        const Vec3 away = Normalized(Flat(gap.normal));
        const float takenBack = std::min(-gap.distance, -glm::dot(stride, away));
        if (takenBack <= 0) return;
        capsule.center += away * takenBack;
        stride += away * takenBack;
    });
}

/// Answers whether the capsule had to be moved.
bool CharacterController::LeaveScenery(Convex& capsule, std::uint32_t layers) {
    bool moved = false;
    m_grounded = false;
    const WorldBox reach = capsule.Bounds().Grown(kGroundReach);
    PhysicsWorld::Current().ForEachObstacle(reach, layers, [&](Collider& collider, const Convex& obstacle) {
        if (collider.Owner().IsChildOf(Owner())) return;
        const Separation gap = Separate(capsule, obstacle);
        if (gap.distance < kGroundReach && gap.normal.y >= kWalkable) m_grounded = true;
        if (gap.distance >= 0) return;
        capsule.center += WayOut(gap);
        moved = moved || gap.distance < -kNegligible;
    });
    return moved;
}

}  // namespace engine
