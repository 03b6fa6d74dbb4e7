/*
 * Adds the settings asset, the colliders, the body and the other physics components to the type
 * registry in one call.
 */
#include "engine/assets/Reflect.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings, SphereCollider, BoxCollider, CapsuleCollider, CharacterController, RigidBody,
              ConstantForce, Joint>();
}

}  // namespace engine
