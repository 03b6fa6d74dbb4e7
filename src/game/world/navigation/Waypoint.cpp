/*
 * Holds a node of the walking graph: its links, their lengths and the room it belongs to.
 */
#include "game/world/navigation/Waypoint.h"

#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"
#include "game/world/navigation/Navigation.h"
#include "game/world/navigation/Room.h"

namespace game {
using namespace engine;

void Waypoint::ConnectTo(Waypoint& other) {
    // The link goes one way only; the other end must be linked by its own call.
    const Ref<Waypoint> link = &other;
    if (std::ranges::count(m_connectedWaypoint, link) == 0) m_connectedWaypoint.push_back(link);
}

void Waypoint::Awake() {
    if (const Ref<Object> parent = Owner().Parent()) m_room = parent->GetComponent<game::Room>();
    for (const Ref<Waypoint>& other : m_connectedWaypoint) {
        // Pairs with the links by index and is measured once, so later moves or links do not
        // change it.
        m_distances.push_back(Distance(Position(), other->Position()));
    }
}

void Waypoint::OnEnable() {
    if (m_registerToGraph) VeskLib::Get<Navigation>()->RegisterWaypoint(*this);
}

void Waypoint::OnDisable() {
    if (const auto navigation = VeskLib::Get<Navigation>(); navigation && m_registerToGraph) {
        navigation->UnregisterWaypoint(*this);
    }
}

}  // namespace game
