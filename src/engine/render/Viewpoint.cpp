/*
 * Turns a pose and a lens into a left-handed projection and converts points between world and
 * viewport. HalfSizeAt holds the lens arithmetic for the matrix and both conversions, so they
 * agree on what is in view.
 */
#include "engine/render/Viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Viewpoint Viewpoint::OfScreen(PixelSize size) {
    constexpr float kReach = 5000;  // pixels before and behind the screen
    // For 800 by 600 the eye is at (400, 300, -5000) and half the height is 300, so one unit is
    // one pixel and z = 0 lies midway through the depth range.
    return {.position = Vec3(Vec2(size) / 2.0f, -kReach),
            .size = size,
            .orthographic = true,
            .orthographicSize = float(size.y) / 2,
            .nearPlane = 0,
            .farPlane = 2 * kReach};
}

Viewpoint Viewpoint::Framing(const std::vector<Vec3>& points, Quat rotation, PixelSize size, float zoom) {
    Bounds seen;
    for (Vec3 point : points) seen.Include(glm::inverse(rotation) * point);
    if (seen.IsEmpty()) seen = Bounds::Around(kZero, kOne);
    // The floor keeps a single point or a flat set from giving a view of no size.
    const Vec3 half = glm::max(seen.Extents(), 1e-3f);
    // The box's corners reach at most one Length(half) from its centre, so they stay between
    // depths 3 and 5 of a range of 8.
    const float distance = 4 * Length(half);
    return {.position = rotation * (seen.Centre() - kForward * distance),
            .rotation = rotation,
            .size = size,
            .orthographic = true,
            .orthographicSize = std::max(half.y, half.x * float(size.y) / float(size.x)) / zoom,
            .nearPlane = 0,
            .farPlane = 2 * distance};
}

Vec2 Viewpoint::HalfSizeAt(float depth) const {
    const float height = orthographic ? orthographicSize : depth * std::tan(fieldOfView * kDegToRad / 2);
    return {height * float(size.x) / float(std::max(size.y, 1)), height};
}

Mat4 Viewpoint::ViewProjection() const {
    const Vec2 half = HalfSizeAt(nearPlane);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

Vec3 Viewpoint::WorldToViewport(Vec3 world) const {
    const Vec3 local = glm::inverse(rotation) * (world - position);
    const Vec2 half = HalfSizeAt(local.z);
    // A perspective view has no size at depth 0, so a point level with the eye answers the middle
    // instead of dividing by zero.
    return Vec3(half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z);
}

Vec3 Viewpoint::ViewportToWorld(Vec3 viewport) const {
    return position + rotation * Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
}

}  // namespace engine
