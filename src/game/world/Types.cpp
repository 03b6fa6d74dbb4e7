/*
 * Gathers the type registration of the world's folders behind one call, RegisterWorldTypes, which
 * hands the same registry to each of them. The functions are declared here by hand and not taken
 * from headers, so a name that matches no definition comes to light only at link time. A new
 * folder needs both a declaration and a call: with the declaration alone the program still builds,
 * but this function leaves the folder's types out.
 */
#include "engine/assets/TypeInfo.h"

namespace game {

// Each of these is defined in the Types.cpp of a folder below.
void RegisterArenaTypes(engine::TypeRegistry& types);
void RegisterBarricadeTypes(engine::TypeRegistry& types);
void RegisterElevatorTypes(engine::TypeRegistry& types);
void RegisterHubTypes(engine::TypeRegistry& types);
void RegisterHudTypes(engine::TypeRegistry& types);
void RegisterIntroTypes(engine::TypeRegistry& types);
void RegisterLevelTypes(engine::TypeRegistry& types);
void RegisterMerchantTypes(engine::TypeRegistry& types);
void RegisterNavigationTypes(engine::TypeRegistry& types);
void RegisterReminderTypes(engine::TypeRegistry& types);
void RegisterPickupTypes(engine::TypeRegistry& types);
void RegisterPlanTypes(engine::TypeRegistry& types);
void RegisterSectionTypes(engine::TypeRegistry& types);
void RegisterTrapTypes(engine::TypeRegistry& types);
void RegisterTutorialTypes(engine::TypeRegistry& types);
void RegisterUpgradeTypes(engine::TypeRegistry& types);
void RegisterWorldDefinitionTypes(engine::TypeRegistry& types);

void RegisterWorldTypes(engine::TypeRegistry& types) {
    // The calls keep the order of the declarations, which makes a gap easy to spot.
    RegisterArenaTypes(types);
    RegisterBarricadeTypes(types);
    RegisterElevatorTypes(types);
    RegisterHubTypes(types);
    RegisterHudTypes(types);
    RegisterIntroTypes(types);
    RegisterLevelTypes(types);
    RegisterMerchantTypes(types);
    RegisterNavigationTypes(types);
    RegisterReminderTypes(types);
    RegisterPickupTypes(types);
    RegisterPlanTypes(types);
    RegisterSectionTypes(types);
    RegisterTrapTypes(types);
    RegisterTutorialTypes(types);
    RegisterUpgradeTypes(types);
    RegisterWorldDefinitionTypes(types);
}

}  // namespace game
