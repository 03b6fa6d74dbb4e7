/*
 * Asks `PlayerController` to switch to the dynamite, then destroys its own object, so that each
 * pickup serves once.
 */
#include "game/world/pickups/DynamitePickup.h"

#include "engine/physics/Collider.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/Visitors.h"

namespace game {

void DynamitePickup::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    VeskLib::Get<PlayerController>()->RequestSwitch(WeaponType::DYNAMITE);
    engine::Destroy(&Owner());
}

}  // namespace game
