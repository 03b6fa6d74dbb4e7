/*
 * Enters the ragdoll, its manager and the animation behaviour into the engine's type registry in a
 * single call.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"
#include "engine/render/Model.h"
#include "game/combat/ragdolls/ChooseRandomAnimOnExit.h"
#include "game/combat/ragdolls/Ragdoll.h"
#include "game/combat/ragdolls/RagdollManager.h"

namespace game {

void RegisterRagdollTypes(engine::TypeRegistry& types) {
    types.Add<Ragdoll, RagdollManager, ChooseRandomAnimOnExit>();
}

}  // namespace game
