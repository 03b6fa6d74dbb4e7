#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Room;

/// A place that zombies walk through, and a child of its room. The room links it to its other waypoints; links to
/// other rooms are authored, and lead one way.
class Waypoint : public engine::Component {
public:
    const std::vector<engine::Ref<Waypoint>>& ConnectedWaypoint() const { return m_connectedWaypoint; }
    /// In the order of `ConnectedWaypoint`, as they were when this came alive.
    const std::vector<float>& DistanceToWayPoints() const { return m_distances; }
    /// Paths use only those that are.
    bool RegisterToGraph() const { return m_registerToGraph; }
    /// How near a zombie must come to have reached it.
    float WaypointRadius() const { return m_waypointRadius; }
    float WayPointRadiusSqr() const { return m_waypointRadius * m_waypointRadius; }
    /// None outside the base.
    engine::Ref<game::Room> Room() const { return m_room; }

    /// Adds a one-way link, unless it is there.
    void ConnectTo(Waypoint& other);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Ref<Waypoint>> m_connectedWaypoint;
    bool m_registerToGraph = true;
    float m_waypointRadius = 0.5f;

    std::vector<float> m_distances;
    engine::Ref<game::Room> m_room;

    DESCRIBE(Waypoint, (), m_connectedWaypoint, m_registerToGraph, m_waypointRadius)
};

}  // namespace game
