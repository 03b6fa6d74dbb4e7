/*
 * Finds shortest paths from each waypoint, where the player may be, out to the rooms, and keeps
 * them in a table. Registering or unregistering only marks the table as stale; the next Update
 * rebuilds it whole, so many changes in one frame cost one bake. Each waypoint gets one Dijkstra
 * search, which serves all the rooms. Until the bake runs, the table still holds the old paths.
 */
#include "game/world/navigation/Navigation.h"
#include "game/combat/crowd/CrowdController.h"

#include <limits>

#include "framework/core/registry/Singleton.h"
#include "game/world/navigation/Room.h"
#include "game/world/navigation/Waypoint.h"

namespace game {
using namespace engine;

namespace {

constexpr float kUnreached = std::numeric_limits<float>::infinity();

struct Visit {
    float distance = kUnreached;
    std::size_t previous = 0;
    bool settled = false;
};

/// Of equals the first; the count when all that can be reached is settled.
std::size_t NearestOpen(const std::vector<Visit>& visits) {
    std::size_t nearest = visits.size();
    float distance = kUnreached;
    for (std::size_t i = 0; i < visits.size(); ++i) {
        // Also passes over waypoints not reached yet, since infinity is not less than infinity.
        if (visits[i].settled || visits[i].distance >= distance) continue;
        nearest = i;
        distance = visits[i].distance;
    }
    return nearest;
}

}  // namespace

void Navigation::Awake() {
    VeskLib::InitSingleton(this);
}

void Navigation::Update() {
    if (!m_isDirty) return;
    BakeNavigation();
    // A room bought during a level may have had zombies in it before it had paths.
    if (const auto crowd = VeskLib::Get<CrowdController>()) crowd->OnPlayerChangeRoom();
}

void Navigation::RegisterWaypoint(Waypoint& waypoint) {
    m_waypoints.emplace_back(&waypoint);
    m_isDirty = true;
}

void Navigation::UnregisterWaypoint(Waypoint& waypoint) {
    std::erase(m_waypoints, Ref<Waypoint>(&waypoint));
    m_isDirty = true;
}

void Navigation::RegisterRoom(Room& room) {
    m_rooms.emplace_back(&room);
    m_isDirty = true;
}

void Navigation::UnregisterRoom(Room& room) {
    std::erase(m_rooms, Ref<Room>(&room));
    m_isDirty = true;
}

void Navigation::BakeNavigation() {
    m_isDirty = false;
    m_paths.clear();
    const Indices indices = IndexWaypoints();
    for (std::size_t i = 0; i < m_waypoints.size(); ++i) Search(i, indices, m_rooms);
}

void Navigation::Dijkstra(Waypoint& from, Room& to) {
    const Indices indices = IndexWaypoints();
    if (const auto start = indices.find(&from); start != indices.end()) Search(start->second, indices, {Ref(&to)});
}

Navigation::Indices Navigation::IndexWaypoints() const {
    Indices indices;
    // The numbers are positions in m_waypoints and hold only until that list changes.
    for (std::size_t i = 0; i < m_waypoints.size(); ++i) indices.emplace(m_waypoints[i], i);
    return indices;
}

void Navigation::Search(std::size_t from, const Indices& indices, const std::vector<Ref<Room>>& rooms) {
    const Ref<Waypoint> origin = m_waypoints[from];
    std::vector<Visit> visits(m_waypoints.size());
    visits[from].distance = 0;

    for (std::size_t at = from; at < visits.size(); at = NearestOpen(visits)) {
        visits[at].settled = true;
        const Waypoint& waypoint = *m_waypoints[at];

        // Waypoints settle nearest first, so a room's path starts at the first of its own that does.
        const NavigationKey key{origin, waypoint.Room()};
        // A waypoint without a room gets no path, as its null is not among the rooms.
        if (key.to != origin->Room() && std::ranges::count(rooms, key.to) > 0 && !m_paths.contains(key)) {
            Path& path = m_paths[key];
            // Walking back along previous gives the zombie's order at once. If A to B is 2, B to C
            // is 3 and A to C is 6, C is reached at 5 through B, and its path from A's search
            // reads C, B, A.
            for (std::size_t step = at; step != from; step = visits[step].previous) path.push_back(m_waypoints[step]);
            path.push_back(origin);
        }

        // Counts the distances, not the links, because a link added after the waypoint's Awake has
        // no distance.
        for (std::size_t link = 0; link < waypoint.DistanceToWayPoints().size(); ++link) {
            const auto neighbour = indices.find(waypoint.ConnectedWaypoint()[link]);
            // Waypoints that are not registered now, such as disabled ones, are not stepped
            // through.
            if (neighbour == indices.end()) continue;
            const float distance = visits[at].distance + waypoint.DistanceToWayPoints()[link];
            // A settled waypoint never passes this test, as distances are not negative; the
            // assignment would otherwise clear its settled flag.
            if (Visit& next = visits[neighbour->second]; distance < next.distance) next = {distance, at};
        }
    }
}

}  // namespace game
