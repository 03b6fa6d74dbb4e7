/*
 * Each frame shows or hides an arrow's look and turns a marker at the player's feet towards the
 * arrow.
 */
#include "game/world/tutorial/FTUEPointer.h"

#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void FTUEPointer::LateUpdate() {
    const bool inLobby = GameStateManager()->State() == VeskLib::EGameState::LOBBY;
    m_look->SetActive(inLobby && (!m_onlyWith || m_onlyWith->IsActive()));

    const Vec3 player = Flat(Get<PlayerController>()->Position());
    const Vec3 way = Flat(Position()) - player;
    // With the default 3, a distance of 5 shows the marker and exactly 3 hides it.
    const bool isFar = Length(way) > m_compassRange;
    m_compass->SetActive(isFar);
    if (isFar) m_compass->SetPose(player, LookRotation(way));
}

}  // namespace game
