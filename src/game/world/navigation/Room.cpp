/*
 * Joins the room's waypoints to each other and tells zombies which rooms they are in. Awake makes
 * the links, enabling and disabling register and unregister the room with Navigation, and the
 * trigger events edit each zombie's list.
 */
#include "game/world/navigation/Room.h"

#include "engine/physics/Collider.h"
#include "game/world/Visitors.h"
#include "game/world/navigation/Navigation.h"
#include "game/world/navigation/Waypoint.h"

namespace game {
using namespace engine;

// Must run before the waypoints' own Awake, which measures only the links it finds.
void Room::Awake() {
    m_waypoints = Owner().GetComponentsInChildren<Waypoint>();
    std::erase_if(m_waypoints, [](const Ref<Waypoint>& waypoint) { return !waypoint->RegisterToGraph(); });
    for (const Ref<Waypoint>& waypoint : m_waypoints) {
        for (const Ref<Waypoint>& other : m_waypoints) {
            if (other != waypoint) waypoint->ConnectTo(*other);
        }
    }
}

void Room::OnEnable() {
    VeskLib::Get<Navigation>()->RegisterRoom(*this);
}

void Room::OnDisable() {
    if (const auto navigation = VeskLib::Get<Navigation>()) navigation->UnregisterRoom(*this);
}

void Room::OnTriggerEnter(Collider& other) {
    ZombieInfo* zombie = AsZombie(other);
    if (!zombie) return;
    const Ref<Room> self = this;
    // Two overlapping boxes give two entries, so leaving one box keeps the room listed; only the
    // first entry asks for a new path.
    if (std::ranges::count(zombie->CurrentRooms, self) == 0) zombie->IsPlayerPathDirty = true;
    zombie->CurrentRooms.push_back(self);
}

void Room::OnTriggerExit(Collider& other) {
    ZombieInfo* zombie = AsZombie(other);
    if (!zombie) return;
    const auto entry = std::ranges::find(zombie->CurrentRooms, Ref<Room>(this));
    if (entry != zombie->CurrentRooms.end()) zombie->CurrentRooms.erase(entry);
}

}  // namespace game
