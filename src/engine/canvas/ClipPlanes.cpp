/*
 * Builds convex regions from planes and tests points against them; each added shape narrows the
 * region further, and with no planes every point is inside.
 */
#include "engine/canvas/ClipPlanes.h"

namespace engine {

void ClipPlanes::AddRect(const Rect& rect, float radius, const Mat4& matrix) {
    constexpr int kSidesWhenRound = 32;
    radius = std::max(0.0f, std::min({radius, rect.size.x / 2, rect.size.y / 2}));
    const int sides = radius > 0 ? kSidesWhenRound : 4;
    const Vec3 facing = glm::cross(Vec3(matrix[0]), Vec3(matrix[1]));
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        const Vec2 outwards(std::cos(angle), std::sin(angle));
        const Vec2 touching = rect.Center() + glm::sign(outwards) * (rect.size / 2.0f - radius) + outwards * radius;
        // Taking the normal from the transformed axes keeps it pointing inwards even when the
        // matrix mirrors. It isn't normalized, as Contains looks only at the sign.
        const Vec3 inwards = glm::cross(facing, Vec3(matrix * Vec4(-outwards.y, outwards.x, 0, 0)));
        planes.emplace_back(inwards, -glm::dot(inwards, Vec3(matrix * Vec4(touching, 0, 1))));
    }
}

bool ClipPlanes::Contains(Vec3 point) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(point, 1)) >= 0; });
}

}  // namespace engine
