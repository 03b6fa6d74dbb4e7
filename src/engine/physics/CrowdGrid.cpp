#include "engine/physics/CrowdGrid.h"

#include <limits>
#include <numeric>

namespace engine {
namespace {

constexpr std::size_t kCellsPerAgent = 2;  // at least; fewer would wrap a dense crowd onto itself

}  // namespace

void CrowdGrid::Sort(std::vector<CrowdAgent>& agents, float cellSize) {
    m_cellsPerMetre = 1 / cellSize;
    m_side = 1;
    while (static_cast<std::size_t>(m_side * m_side) < agents.size() * kCellsPerAgent) m_side *= 2;
    m_min = Vec2(std::numeric_limits<float>::max());
    m_max = -m_min;

    m_cellStarts.assign(m_side * m_side + 1, 0);
    m_cellOf.resize(agents.size());
    for (std::size_t i = 0; i < agents.size(); ++i) {
        const Vec2 position = agents[i].position;
        m_min = glm::min(m_min, position);
        m_max = glm::max(m_max, position);
        m_cellOf[i] = Wrap(Cell(position.y)) * m_side + Wrap(Cell(position.x));
        ++m_cellStarts[m_cellOf[i]];
    }
    std::partial_sum(m_cellStarts.begin(), m_cellStarts.end(), m_cellStarts.begin());

    // Each entry now holds its cell's end; filling the cells from the back turns it into the start.
    m_sorted.resize(agents.size());
    for (std::size_t i = agents.size(); i-- > 0;) m_sorted[--m_cellStarts[m_cellOf[i]]] = agents[i];
    agents.swap(m_sorted);
}

}  // namespace engine
