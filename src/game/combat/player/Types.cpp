/*
 * Adds the component classes of the player, the tank and the skins to the type registry that the
 * caller passes in. Nothing is kept here. A class added to either list also needs its header among
 * these includes.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "framework/core/camera/CameraHandler.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "game/combat/player/KillZone.h"
#include "game/combat/player/PlayerAnimationCallback.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerMovement.h"
#include "game/combat/projectiles/BulletProvider.h"
#include "game/combat/skins/PlayerAppearanceReplicator.h"
#include "game/combat/skins/PlayerColorHandler.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/skins/PlayerSkinChestReward.h"
#include "game/combat/skins/PlayerSkinReference.h"
#include "game/combat/skins/PlayerSkinReplicator.h"
#include "game/combat/tank/Tank.h"
#include "game/combat/tank/TankKillZone.h"
#include "game/screens/inventory/ObjectInUI.h"
#include "game/world/sections/MoneyFX.h"

namespace game {

// Both calls fill the same registry. The first takes the classes that act in combat, the second
// those for the player's looks.
void RegisterPlayerTypes(engine::TypeRegistry& types) {
    types.Add<PlayerController, PlayerMovement, PlayerAnimationCallback, KillZone, Tank, TankKillZone>();
    types.Add<PlayerSkin, PlayerSkinReference, PlayerSkinReplicator, PlayerSkinChestReward, PlayerColorHandler,
              PlayerAppearanceReplicator>();
}

}  // namespace game
