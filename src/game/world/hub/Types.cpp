/*
 * Adds the four hub components to the type registry. The includes bring in the full types that the
 * components' headers merely forward declare and hold by reference.
 */
#include "engine/assets/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ui/views/UIView.h"
#include "game/combat/acid/AcidBall.h"
#include "game/combat/acid/AcidPuddle.h"
#include "game/combat/drone/RepairDrone.h"
#include "game/combat/effects/DeathFX.h"
#include "game/combat/effects/ReturnToPoolVFX.h"
#include "game/combat/effects/TextFX.h"
#include "game/combat/health/HealthBar.h"
#include "game/combat/ragdolls/Ragdoll.h"
#include "game/world/hub/GAHandler.h"
#include "game/world/hub/GameLogic.h"
#include "game/world/hub/LoadingScreen.h"
#include "game/world/hub/MasterPoolReference.h"
#include "game/world/pickups/CoinObject.h"

namespace game {

// A further hub component has to join this list to be registered by this call.
void RegisterHubTypes(engine::TypeRegistry& types) {
    types.Add<GAHandler, GameLogic, LoadingScreen, MasterPoolReference>();
}

}  // namespace game
