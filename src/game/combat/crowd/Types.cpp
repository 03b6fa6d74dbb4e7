/*
 * Adds the crowd's controller, spawners, level and model animator to the engine's type registry in
 * one call, so that a caller needs just this function for all five.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Reflect.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/ui/themes/BaseTheme.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieAnimator.h"
#include "game/combat/crowd/ZombieGameLevel.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/world/barricades/Barricade.h"

namespace game {

void RegisterCrowdTypes(engine::TypeRegistry& types) {
    types.Add<CrowdController, ZombieSpawner, ZombieSpawnerArc, ZombieGameLevel, ZombieAnimator>();
}

}  // namespace game
