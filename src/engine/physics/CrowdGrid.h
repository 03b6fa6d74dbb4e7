#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/Convex.h"

namespace engine {

class Collider;

/// A height-locked sphere as the crowd solver sees it. Two-component vectors are (x, z).
struct CrowdAgent {
    Vec2 position{0};  ///< of the centre
    Vec2 motion{0};    ///< the move it wants to make in this step
    float radius = 0;
    float mobility = 0;  ///< 1 / mass; 0 when nothing can push it
    std::uint32_t layerBit = 0;
    std::uint32_t collidesWith = 0;
    Vec2 start{0};      ///< where the step began
    float height = 0;   ///< of the centre
    float maxPush = 0;  ///< metres that others may displace it in one step
    Collider* collider = nullptr;

    Vec3 Center() const { return {position.x, height, position.y}; }
};

/// Finds agents by place. It sorts them by cell, so that neighbours are near in memory and a row of cells is one
/// range of indices. The grid wraps round at its edges: its size follows the number of agents, not how far they
/// stray, and callers must check the distance of what they are given.
class CrowdGrid {
public:
    /// Reorders `agents`. Indices stay good until the next call.
    void Sort(std::vector<CrowdAgent>& agents, float cellSize);

    /// Calls `visit(first, last)` for ranges of indices that hold every agent sorted between the two corners.
    template <class Visit>
    void ForEachRange(Vec2 min, Vec2 max, Visit&& visit) const {
        min = glm::max(min, m_min);
        max = glm::min(max, m_max);
        if (!(min.x <= max.x && min.y <= max.y)) return;
        const int left = Cell(min.x);
        const int bottom = Cell(min.y);
        const int columns = std::min(Cell(max.x) - left + 1, m_side);
        const int rows = std::min(Cell(max.y) - bottom + 1, m_side);
        const int first = Wrap(left);
        const int wrapped = first + columns - m_side;
        for (int row = bottom; row < bottom + rows; ++row) {
            const std::uint32_t* starts = m_cellStarts.data() + Wrap(row) * m_side;
            visit(starts[first], starts[std::min(first + columns, m_side)]);
            if (wrapped > 0) visit(starts[0], starts[wrapped]);
        }
    }

private:
    int Cell(float coordinate) const { return static_cast<int>(std::floor(coordinate * m_cellsPerMetre)); }
    int Wrap(int cell) const { return cell & (m_side - 1); }

    int m_side = 1;  // cells; a power of two
    float m_cellsPerMetre = 1;
    Vec2 m_min{1};  // the corners of all that was sorted; at first an empty area
    Vec2 m_max{0};
    std::vector<std::uint32_t> m_cellStarts;
    std::vector<std::uint32_t> m_cellOf;
    std::vector<CrowdAgent> m_sorted;
};

}  // namespace engine
