/*
 * Surveys the rooms' floor as a grid of open and closed cells and finds ways across it. The
 * constructor tests each cell once against the colliders, so a Floor does not notice later
 * changes. Spread turns sources into a field of distances, with the cell each was reached from,
 * and WayTo follows such a field back and straightens it into corners. A field is indexed by cell
 * and so belongs to the Floor that made it. For a player stuck where the coarse grid is closed,
 * SqueezeTo surveys the surroundings again with a second, finer Floor.
 */
#include "playtest/bot/Floor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <queue>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/navigation/Navigation.h"
#include "game/world/navigation/Room.h"
#include "playtest/Session.h"
#include "playtest/Walking.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kCellSize = 0.5f;   // metres
constexpr float kClearance = 0.5f;  // a little more than the player's radius
constexpr float kFineCellSize = 0.1f;
constexpr float kFineMargin = 0.01f;  // round the player
constexpr float kSqueezeReach = 3;    // metres each way from the player
constexpr float kRoomReach = 9;       // about a room's width, for a strip that runs along a whole wall
// With the coarse clearance of 0.5 the test sphere spans heights from 0.2 to 1.2 m, so the ground
// at 0 doesn't count as an obstacle.
constexpr float kKneeHeight = 0.7f;
constexpr LayerMask kStopsPlayer = LayerMask::Of(0, 12, 13, 20);  // Default, Obstacle, Barricade, PlayerObstacle

struct Area {
    Vec2 low, high;
    // Clamping leaves a place unchanged only if it lies inside; the edges count as inside.
    bool Contains(Vec2 place) const { return glm::clamp(place, low, high) == place; }
};

/// Each reaches a cell further than its room, so that they meet in the doorways.
std::vector<Area> RoomAreas() {
    std::vector<Area> areas;
    for (const Ref<game::Room>& room : game::Shortcuts::Get<game::Navigation>()->Rooms()) {
        for (const Ref<BoxCollider>& box : room->Owner().GetComponents<BoxCollider>()) {
            const Vec2 a = OnGround(room->Owner().TransformPoint(box->Center() - box->Size() / 2.0f));
            const Vec2 b = OnGround(room->Owner().TransformPoint(box->Center() + box->Size() / 2.0f));
            // A turned room can swap its corners, so low and high are sorted out after the
            // transform.
            areas.push_back({glm::min(a, b) - kCellSize, glm::max(a, b) + kCellSize});
        }
    }
    // The arena and the base are far apart, and one grid over both would be mostly empty.
    constexpr float kSameSite = 150;
    std::erase_if(areas, [](const Area& area) { return Length(area.low - PlayerPlace()) > kSameSite; });
    return areas;
}

bool IsFree(Vec2 place, float clearance) {
    std::array<Ref<Collider>, 1> found;
    // One slot is enough, as it matters only whether anything is hit.
    return Physics::OverlapSphere({place.x, kKneeHeight, place.y}, clearance, kStopsPlayer, found) == 0;
}

float PlayerRadius() {
    return game::Shortcuts::Get<game::PlayerController>()->Owner().GetComponent<CharacterController>()->Volume().radius;
}

}  // namespace

Floor::Floor() : Floor(kCellSize, kClearance, {}) {}

Floor::Floor(float cellSize, float clearance, Window window) : m_cellSize(cellSize) {
    std::vector<Area> areas = RoomAreas();
    if (areas.empty()) throw Failure("there is no room to stand in");
    for (Area& area : areas) area = {glm::max(area.low, window.low), glm::min(area.high, window.high)};
    // An area wholly outside the window has come out of the clipping with low above high. If none
    // is left, a tiny grid with no open cell is made.
    std::erase_if(areas, [](const Area& area) { return glm::any(glm::greaterThan(area.low, area.high)); });
    Area all = areas.empty() ? Area{window.low, window.low} : areas.front();
    for (const Area& area : areas) all = {glm::min(all.low, area.low), glm::max(all.high, area.high)};
    // Starts on a multiple of the cell size, at least one cell before the areas: 3.2 with cells of
    // 0.5 gives 2.5. So the centres of a coarse grid fall on those of a fine one, which
    // SqueezeWithin needs.
    m_corner = (glm::floor(all.low / m_cellSize) - 1.0f) * m_cellSize;
    // The 2 puts the last row and column beyond the areas too. The whole border is therefore
    // closed, and Spread can step to any neighbour of an open cell without checking the range.
    const glm::ivec2 size = glm::ivec2((all.high - m_corner) / m_cellSize) + 2;
    m_width = size.x;
    m_isOpen.resize(size.x * size.y);
    for (Cell cell = 0; cell < CellCount(); ++cell) {
        const Vec2 place = PlaceOf(cell);
        const auto holdsPlace = [place](const Area& area) { return area.Contains(place); };
        m_isOpen[cell] = std::ranges::any_of(areas, holdsPlace) && IsFree(place, clearance);
    }
}

Vec2 Floor::PlaceOf(Cell cell) const {
    return m_corner + Vec2(cell % m_width, cell / m_width) * m_cellSize;
}

Floor::Cell Floor::CellAt(Vec2 place) const {
    const glm::ivec2 last(m_width - 1, CellCount() / m_width - 1);
    // Rounds to the nearest centre; a place off the grid gets a border cell, which is closed.
    const glm::ivec2 at = glm::clamp(glm::ivec2(glm::round((place - m_corner) / m_cellSize)), glm::ivec2(0), last);
    return at.y * m_width + at.x;
}

// Searches 5 cells each way, which is 2.5 m on the coarse grid. If none is open it returns the
// closed cell itself, which Spread then ignores as a source.
Floor::Cell Floor::NearestCell(Vec2 place) const {
    constexpr int kReach = 5;  // cells
    const Cell middle = CellAt(place);
    if (m_isOpen[middle]) return middle;
    Cell nearest = middle;
    float least = kFar;
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            const Cell cell = middle + row * m_width + column;
            if (cell < 0 || cell >= CellCount() || !m_isOpen[cell]) continue;
            if (const float gap = Length(PlaceOf(cell) - place); gap < least) least = gap, nearest = cell;
        }
    }
    return nearest;
}

// Dijkstra's algorithm from all sources at once, each starting at its own distance. The toll is
// charged on entering a cell, sources excepted, and one of kFar bars the cell. Tolls must not be
// negative, since a step that is no gain before its toll is dropped at once. Cells not reached
// keep kFar and a previous of -1.
Floor::Field Floor::Spread(const std::vector<Source>& sources, const Toll& toll) const {
    const float diagonal = m_cellSize * 1.41421356f;
    Field field{std::vector<float>(m_isOpen.size(), kFar), std::vector<Cell>(m_isOpen.size(), -1)};
    using Entry = std::pair<float, Cell>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    const auto reach = [&](Cell cell, Cell from, float distance) {
        if (!m_isOpen[cell] || distance >= field.distance[cell]) return;
        if (toll && from >= 0) distance += toll(cell, distance);
        if (distance >= field.distance[cell]) return;
        field.distance[cell] = distance;
        field.previous[cell] = from;
        frontier.emplace(distance, cell);
    };
    for (const Source& source : sources) reach(source.cell, -1, source.distance);
    while (!frontier.empty()) {
        const auto [distance, cell] = frontier.top();
        frontier.pop();
        // A cell is queued again whenever a shorter way to it turns up; the older, longer entries
        // are skipped here.
        if (distance > field.distance[cell]) continue;
        for (const int step : {1, -1, m_width, -m_width}) reach(cell + step, cell, distance + m_cellSize);
        for (const int across : {1, -1}) {
            for (const int along : {m_width, -m_width}) {
                // A diagonal needs both cells beside it open, or the way would cut across the
                // corner of an obstacle.
                if (!m_isOpen[cell + across] || !m_isOpen[cell + along]) continue;
                reach(cell + across + along, cell, distance + diagonal);
            }
        }
    }
    return field;
}

/// A short cut must cross only cells that are no further along the field than `to`. So it never crosses a barred cell,
/// though it may clip one that a toll only made dearer and that the way went round.
bool Floor::IsStraight(Cell from, Cell to, const Field& field) const {
    const Vec2 start = PlaceOf(from), way = PlaceOf(to) - start;
    // About three samples per cell: a cut of 8 coarse cells in a row is 4 m long and gets 24
    // steps.
    const int steps = static_cast<int>(Length(way) / m_cellSize * 3);
    for (int step = 1; step < steps; ++step) {
        const Cell cell = CellAt(start + way * (static_cast<float>(step) / static_cast<float>(steps)));
        if (field.distance[cell] > field.distance[to]) return false;
    }
    return true;
}

// Empty only if the goal can't be reached. The start is left out, so the first point is where to
// head next.
std::vector<Vec2> Floor::WayTo(Cell goal, const Field& field) const {
    constexpr int kLongestCut = 8;  // cells
    if (field.distance[goal] == kFar) return {};
    std::vector<Cell> cells;
    for (Cell cell = goal; cell >= 0; cell = field.previous[cell]) cells.push_back(cell);
    std::ranges::reverse(cells);

    std::vector<Vec2> corners;
    const int last = static_cast<int>(cells.size()) - 1;
    for (int from = 0; from < last;) {
        // Tries the longest cut first and shortens it until it is straight. The next cell is taken
        // untested, so each round moves on.
        int to = std::min(from + kLongestCut, last);
        while (to > from + 1 && !IsStraight(cells[from], cells[to], field)) --to;
        corners.push_back(PlaceOf(cells[from = to]));
    }
    // The goal is the source itself, which leaves no step to record.
    if (corners.empty()) corners.push_back(PlaceOf(goal));
    return corners;
}

std::vector<Vec2> Floor::SqueezeTo(Vec2 place, const std::function<bool(Cell)>& isWanted) const {
    // The nearer survey is the cheaper, and finds the way out of most corners.
    for (const float reach : {kSqueezeReach, kRoomReach}) {
        // The wider survey has about nine times the cells, and is made only if the first found no
        // way.
        if (std::vector<Vec2> way = SqueezeWithin(reach, place, isWanted); !way.empty()) return way;
    }
    return {};
}

std::vector<Vec2> Floor::SqueezeWithin(float reach, Vec2 place, const std::function<bool(Cell)>& isWanted) const {
    // Just over the player's true radius, so gaps that the coarse clearance closes can be open
    // here.
    const Floor closeUp(kFineCellSize, PlayerRadius() + kFineMargin, {place - reach, place + reach});
    const Field ways = closeUp.Spread({{closeUp.NearestCell(place)}});
    std::optional<Cell> best;
    for (Cell fine = 0; fine < closeUp.CellCount(); ++fine) {
        if (ways.distance[fine] == kFar || (best && ways.distance[fine] >= ways.distance[*best])) continue;
        const Vec2 spot = closeUp.PlaceOf(fine);
        const Cell cell = CellAt(spot);
        // Only spots on the centre of an open coarse cell will do, so that the ordinary grid can
        // take over from there. `isWanted` is asked about the cell of this Floor, not of the fine
        // one.
        if (m_isOpen[cell] && Length(PlaceOf(cell) - spot) < kFineCellSize / 2 && isWanted(cell)) best = fine;
    }
    return best ? closeUp.WayTo(*best, ways) : std::vector<Vec2>{};
}

}  // namespace playtest
