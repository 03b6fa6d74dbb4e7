#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Room;
class Waypoint;

/// Names the way from a zombie's room to the player's nearest waypoint.
struct NavigationKey {
    engine::Ref<Waypoint> from;  ///< Where the player is.
    engine::Ref<Room> to;        ///< Where the zombie is.

    bool operator==(const NavigationKey&) const = default;

    struct Hash {
        std::size_t operator()(const NavigationKey& key) const {
            return std::hash<engine::Ref<Waypoint>>()(key.from) * 397 ^ std::hash<engine::Ref<Room>>()(key.to);
        }
    };
};

/// The singleton that holds the shortest path from every room to every waypoint of another room. It works them out
/// anew, at most once a frame, when a room or a waypoint has come or gone.
class Navigation : public engine::Component {
public:
    static constexpr int kExecutionOrder = -500;
    /// In the order a zombie walks it: from a waypoint of its own room to the player's.
    using Path = std::vector<engine::Ref<Waypoint>>;
    using PathTable = std::unordered_map<NavigationKey, Path, NavigationKey::Hash>;

    void RegisterWaypoint(Waypoint& waypoint);
    void UnregisterWaypoint(Waypoint& waypoint);
    void RegisterRoom(Room& room);
    void UnregisterRoom(Room& room);

    void BakeNavigation();
    /// Adds the path of one key, unless it is there already or there is no way.
    void Dijkstra(Waypoint& from, Room& to);
    /// A key that is missing has no path. The next bake frees the paths: copy one to keep it.
    const PathTable& BakedNavigation() const { return m_paths; }
    const std::vector<engine::Ref<Waypoint>>& Waypoints() const { return m_waypoints; }
    const std::vector<engine::Ref<Room>>& Rooms() const { return m_rooms; }

private:
    void Awake() override;
    void Update() override;
    using Indices = std::unordered_map<engine::Ref<Waypoint>, std::size_t>;
    Indices IndexWaypoints() const;
    /// Stores the paths between `from` and those rooms, all in one search.
    void Search(std::size_t from, const Indices& indices, const std::vector<engine::Ref<Room>>& rooms);

    std::vector<engine::Ref<Waypoint>> m_waypoints;
    std::vector<engine::Ref<Room>> m_rooms;
    PathTable m_paths;
    bool m_isDirty = false;

    DESCRIBE(Navigation, ())
};

}  // namespace game
