/*
 * Passes one type registry on to the registration function of each combat subfolder, so that a
 * single call from above covers them all.
 */
#include "engine/assets/TypeInfo.h"

namespace game {

// Each of these is defined in the Types.cpp of a folder below.
void RegisterAcidTypes(engine::TypeRegistry& types);
void RegisterCrowdTypes(engine::TypeRegistry& types);
void RegisterDroneTypes(engine::TypeRegistry& types);
void RegisterCombatEffectTypes(engine::TypeRegistry& types);
void RegisterHealthBarTypes(engine::TypeRegistry& types);
void RegisterPlayerTypes(engine::TypeRegistry& types);
void RegisterProjectileTypes(engine::TypeRegistry& types);
void RegisterRagdollTypes(engine::TypeRegistry& types);
void RegisterShooterTypes(engine::TypeRegistry& types);
void RegisterWeaponTypes(engine::TypeRegistry& types);

// A new subfolder needs both a declaration above and a call here. With the declaration alone the
// program still builds, but the types of that folder stay out of the registry.
void RegisterCombatTypes(engine::TypeRegistry& types) {
    RegisterAcidTypes(types);
    RegisterCrowdTypes(types);
    RegisterDroneTypes(types);
    RegisterCombatEffectTypes(types);
    RegisterHealthBarTypes(types);
    RegisterPlayerTypes(types);
    RegisterProjectileTypes(types);
    RegisterRagdollTypes(types);
    RegisterShooterTypes(types);
    RegisterWeaponTypes(types);
}

}  // namespace game
