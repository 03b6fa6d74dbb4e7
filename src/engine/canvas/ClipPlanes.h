#pragma once

#include <vector>

#include "engine/canvas/Rect.h"

namespace engine {

/// A convex region: the points p with dot(plane, (p, 1)) >= 0 for every plane.
struct ClipPlanes {
    /// Narrows the region to a rounded rectangle, which `matrix` places, and to what is before and behind it.
    void AddRect(const Rect& rect, float radius = 0, const Mat4& matrix = Mat4(1));
    /// Narrows it to one side of a line in the xy plane.
    void AddHalf(Vec2 point, Vec2 inwards) { planes.emplace_back(inwards, 0, -glm::dot(inwards, point)); }
    bool Contains(Vec3 point) const;

    std::vector<Vec4> planes;
};

}  // namespace engine
