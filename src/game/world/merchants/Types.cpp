/*
 * Adds the merchant components to the engine's type registry.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/world/merchants/DroneModuleMerchantRewardLayout.h"
#include "game/world/merchants/DroneModuleMerchantTrigger.h"
#include "game/world/merchants/IAPMerchantSpawn.h"
#include "game/world/merchants/IAPMerchantTrigger.h"
#include "game/world/merchants/SkinTrigger.h"
#include "game/world/merchants/StartLevelTrigger.h"
#include "game/world/merchants/StarterPackMerchant.h"

namespace game {

void RegisterMerchantTypes(engine::TypeRegistry& types) {
    // MerchantTrigger stands ahead of the two classes that name it as their base in DESCRIBE. A
    // new component of this folder needs an entry in one of these calls to be registered here.
    types.Add<MerchantTrigger, DroneModuleMerchantTrigger, DroneModuleMerchantRewardLayout>();
    types.Add<IAPMerchantTrigger, IAPMerchantSpawn, StarterPackMerchant, SkinTrigger, StartLevelTrigger>();
}

}  // namespace game
