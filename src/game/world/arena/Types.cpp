/*
 * Registers the three bonus-level types with the engine's type registry in one call; a further
 * type has to join that list to be registered here.
 */
#include "engine/assets/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/ui/views/UIView.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/world/arena/BonusLevel.h"
#include "game/world/arena/BonusLevelManager.h"

namespace game {

void RegisterArenaTypes(engine::TypeRegistry& types) {
    types.Add<BonusLevelManager, BonusLevel, BonusLevelWaterLavaSwitch>();
}

}  // namespace game
