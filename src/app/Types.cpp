#include "app/Program.h"

// Each of these is defined in the Types.cpp of its folder.
namespace VeskLib {
// Framework
void RegisterCoreTypes(engine::TypeRegistry& types);
void RegisterGuiTypes(engine::TypeRegistry& types);
void RegisterParameterTypes(engine::TypeRegistry& types);
void RegisterUiTypes(engine::TypeRegistry& types);
void RegisterServiceTypes(engine::TypeRegistry& types);
}  // namespace VeskLib

namespace Relay {
// Publishing
void RegisterPublishingTypes(engine::TypeRegistry& types);
}  // namespace Relay

namespace game {
// Game
void RegisterSaveTypes(engine::TypeRegistry& types);
void RegisterDeviceTypes(engine::TypeRegistry& types);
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
void RegisterMetaTypes(engine::TypeRegistry& types);
void RegisterBuildScreenTypes(engine::TypeRegistry& types);
void RegisterInventoryTypes(engine::TypeRegistry& types);
void RegisterLevelMapTypes(engine::TypeRegistry& types);
void RegisterLobbyTypes(engine::TypeRegistry& types);
void RegisterOfferTypes(engine::TypeRegistry& types);
void RegisterShopTypes(engine::TypeRegistry& types);
void RegisterPopupTypes(engine::TypeRegistry& types);
void RegisterMultiplierTypes(engine::TypeRegistry& types);
void RegisterChestTypes(engine::TypeRegistry& types);
void RegisterResultScreenTypes(engine::TypeRegistry& types);
void RegisterRewardScreenTypes(engine::TypeRegistry& types);
void RegisterSkinScreenTypes(engine::TypeRegistry& types);
void RegisterStartScreenTypes(engine::TypeRegistry& types);
void RegisterTrialTypes(engine::TypeRegistry& types);
void RegisterUpgradeScreenTypes(engine::TypeRegistry& types);
void RegisterArenaTypes(engine::TypeRegistry& types);
void RegisterBonusScreenTypes(engine::TypeRegistry& types);
void RegisterIntroTypes(engine::TypeRegistry& types);
void RegisterReminderTypes(engine::TypeRegistry& types);
void RegisterTutorialTypes(engine::TypeRegistry& types);
void RegisterBarricadeTypes(engine::TypeRegistry& types);
void RegisterElevatorTypes(engine::TypeRegistry& types);
void RegisterHubTypes(engine::TypeRegistry& types);
void RegisterHudTypes(engine::TypeRegistry& types);
void RegisterLevelTypes(engine::TypeRegistry& types);
void RegisterMerchantTypes(engine::TypeRegistry& types);
void RegisterNavigationTypes(engine::TypeRegistry& types);
void RegisterPickupTypes(engine::TypeRegistry& types);
void RegisterPlanTypes(engine::TypeRegistry& types);
void RegisterSectionTypes(engine::TypeRegistry& types);
void RegisterTrapTypes(engine::TypeRegistry& types);
void RegisterUpgradeTypes(engine::TypeRegistry& types);
void RegisterWorldTypes(engine::TypeRegistry& types);
}  // namespace game

namespace debug {
// Debug
void RegisterDebugTypes(engine::TypeRegistry& types);
}  // namespace debug

namespace app {

void RegisterTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Framework
    VeskLib::RegisterCoreTypes(types);
    VeskLib::RegisterGuiTypes(types);
    VeskLib::RegisterParameterTypes(types);
    VeskLib::RegisterUiTypes(types);
    VeskLib::RegisterServiceTypes(types);

    // Publishing
    Relay::RegisterPublishingTypes(types);

    // Game
    game::RegisterSaveTypes(types);
    game::RegisterDeviceTypes(types);
    game::RegisterAcidTypes(types);
    game::RegisterCrowdTypes(types);
    game::RegisterDroneTypes(types);
    game::RegisterCombatEffectTypes(types);
    game::RegisterHealthBarTypes(types);
    game::RegisterPlayerTypes(types);
    game::RegisterProjectileTypes(types);
    game::RegisterRagdollTypes(types);
    game::RegisterShooterTypes(types);
    game::RegisterWeaponTypes(types);
    game::RegisterMetaTypes(types);
    game::RegisterBuildScreenTypes(types);
    game::RegisterInventoryTypes(types);
    game::RegisterLevelMapTypes(types);
    game::RegisterLobbyTypes(types);
    game::RegisterOfferTypes(types);
    game::RegisterShopTypes(types);
    game::RegisterPopupTypes(types);
    game::RegisterMultiplierTypes(types);
    game::RegisterChestTypes(types);
    game::RegisterResultScreenTypes(types);
    game::RegisterRewardScreenTypes(types);
    game::RegisterSkinScreenTypes(types);
    game::RegisterStartScreenTypes(types);
    game::RegisterTrialTypes(types);
    game::RegisterUpgradeScreenTypes(types);
    game::RegisterArenaTypes(types);
    game::RegisterBonusScreenTypes(types);
    game::RegisterIntroTypes(types);
    game::RegisterReminderTypes(types);
    game::RegisterTutorialTypes(types);
    game::RegisterBarricadeTypes(types);
    game::RegisterElevatorTypes(types);
    game::RegisterHubTypes(types);
    game::RegisterHudTypes(types);
    game::RegisterLevelTypes(types);
    game::RegisterMerchantTypes(types);
    game::RegisterNavigationTypes(types);
    game::RegisterPickupTypes(types);
    game::RegisterPlanTypes(types);
    game::RegisterSectionTypes(types);
    game::RegisterTrapTypes(types);
    game::RegisterUpgradeTypes(types);
    game::RegisterWorldTypes(types);

    // Debug
    debug::RegisterDebugTypes(types);
}

}  // namespace app
