/*
 * Tests the blocker's object first and asks the player only if that is inactive.
 */
#include "game/world/hud/InputBlocker.h"

#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"

namespace game {

bool InputBlocker::IsSequenceRunning() {
    using Shortcuts::Get;
    return Get<InputBlocker>()->Owner().IsActive() || Get<PlayerController>()->IsLeavingWorld();
}

}  // namespace game
