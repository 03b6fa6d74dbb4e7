/*
 * Passes the player's step onto the platform up to the elevator among its parents, and lets that
 * elevator switch the volume on and off.
 */
#include "game/world/elevator/ElevatorTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/Visitors.h"
#include "game/world/elevator/Elevator.h"

namespace game {

void ElevatorTrigger::SetTriggerEnabled(bool enabled) {
    Owner().GetComponent<engine::Collider>()->SetEnabled(enabled);
}

void ElevatorTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsCustomer(other)) return;
    // Relies on an Elevator above this object in the hierarchy.
    Owner().GetComponentInParent<Elevator>()->OnPlayerEnterElevator(*VeskLib::Get<PlayerController>());
}

}  // namespace game
