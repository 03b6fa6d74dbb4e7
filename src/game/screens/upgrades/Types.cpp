/*
 * Adds this folder's three concrete widgets to the type registry. MerchantButton and UpgradeButton
 * are left out: they have pure virtual methods and cannot be created themselves.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/screens/upgrades/DroneProgressBarWidget.h"
#include "game/screens/upgrades/NPCShooterUpgradeButton.h"
#include "game/screens/upgrades/PlayerUpgradeButton.h"

namespace game {

void RegisterUpgradeScreenTypes(engine::TypeRegistry& types) {
    types.Add<PlayerUpgradeButton, NPCShooterUpgradeButton, DroneProgressBarWidget>();
}

}  // namespace game
