/*
 * Enters the drone's components in the engine's type registry, with includes that complete types
 * the components' headers only forward-declare, such as Texture and ParticleSystem.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/combat/drone/Drone.h"
#include "game/combat/drone/DroneAppearanceReplicator.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/drone/DroneModuleReward.h"
#include "game/combat/drone/DroneReward.h"
#include "game/combat/drone/RepairDrone.h"
#include "game/combat/drone/SetDroneFace.h"
#include "game/combat/drone/ShieldDroneModule.h"
#include "game/combat/drone/WeaponDroneModule.h"
#include "game/combat/weapons/WeaponBase.h"

namespace game {

void RegisterDroneTypes(engine::TypeRegistry& types) {
    types.Add<Drone, DroneManager, DroneAppearanceReplicator, SetDroneFace, RepairDrone>();
    // DroneModuleBase is not listed: its pure virtual methods mean that no object of it can be
    // made, and both modules here name it as their base in DESCRIBE.
    types.Add<WeaponDroneModule, ShieldDroneModule, DroneModuleReward, DroneReward>();
}

}  // namespace game
