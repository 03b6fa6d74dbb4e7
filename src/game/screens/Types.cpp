/*
 * Gathers the type registration of all the screen folders into one call. Each folder has its own
 * function, declared here by hand instead of through a header, and RegisterScreenTypes passes the
 * same registry to them one after another.
 */
#include "engine/assets/TypeInfo.h"

namespace game {

// Each of these is defined in the Types.cpp of a folder below.
void RegisterBonusScreenTypes(engine::TypeRegistry& types);
void RegisterBuildScreenTypes(engine::TypeRegistry& types);
void RegisterChestTypes(engine::TypeRegistry& types);
void RegisterInventoryTypes(engine::TypeRegistry& types);
void RegisterLevelMapTypes(engine::TypeRegistry& types);
void RegisterLobbyTypes(engine::TypeRegistry& types);
void RegisterMultiplierTypes(engine::TypeRegistry& types);
void RegisterOfferTypes(engine::TypeRegistry& types);
void RegisterPopupTypes(engine::TypeRegistry& types);
void RegisterResultScreenTypes(engine::TypeRegistry& types);
void RegisterRewardScreenTypes(engine::TypeRegistry& types);
void RegisterShopTypes(engine::TypeRegistry& types);
void RegisterSkinScreenTypes(engine::TypeRegistry& types);
void RegisterStartScreenTypes(engine::TypeRegistry& types);
void RegisterTrialTypes(engine::TypeRegistry& types);
void RegisterUpgradeScreenTypes(engine::TypeRegistry& types);

// A new folder needs a declaration above and a call here. If the call is left out, everything
// still builds, but that folder's types never reach the registry by this route. A call whose
// function is defined nowhere fails at link time.
void RegisterScreenTypes(engine::TypeRegistry& types) {
    RegisterBonusScreenTypes(types);
    RegisterBuildScreenTypes(types);
    RegisterChestTypes(types);
    RegisterInventoryTypes(types);
    RegisterLevelMapTypes(types);
    RegisterLobbyTypes(types);
    RegisterMultiplierTypes(types);
    RegisterOfferTypes(types);
    RegisterPopupTypes(types);
    RegisterResultScreenTypes(types);
    RegisterRewardScreenTypes(types);
    RegisterShopTypes(types);
    RegisterSkinScreenTypes(types);
    RegisterStartScreenTypes(types);
    RegisterTrialTypes(types);
    RegisterUpgradeScreenTypes(types);
}

}  // namespace game
