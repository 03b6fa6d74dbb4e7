/*
 * Provides an axis-aligned box that grows to hold points and other boxes. The empty box has its
 * minimum above its maximum, so the first Include replaces both corners without a special case.
 */
#pragma once

#include "engine/base/Math.h"

#include <limits>

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 extents) { return {centre - extents, centre + extents}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    /// Half the size.
    Vec3 Extents() const { return (max - min) * 0.5f; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds Transformed(const Mat4& matrix) const {
        // An empty box has infinite extents, which the matrix would turn into meaningless corners.
        if (IsEmpty()) return *this;
        // Absolute values add up each axis's furthest reach, whatever its sign. A box with extents
        // of 1, turned 45 degrees about z, gets 0.71 + 0.71 = 1.41 in x and y.
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(Vec3(matrix * Vec4(Centre(), 1)), reach * Extents());
    }
};

}  // namespace engine
