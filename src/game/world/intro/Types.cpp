/*
 * Adds the intro's components, from the scenario and its waypoints to the scripted zombies, to the
 * type registry that the caller passes in.
 */
#include "engine/assets/Reflect.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/intro/FirstWorldScenario.h"
#include "game/world/intro/ScenarioZombies.h"
#include "game/world/intro/WorldScenario.h"

namespace game {

void RegisterIntroTypes(engine::TypeRegistry& types) {
    types.Add<WorldScenario, ScenarioWaypoint, FirstWorldScenario>();
    types.Add<ScenarioZombie, ScenarioZombieSpawn, ScenarioZombieCluster>();
}

}  // namespace game
