#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/screens/inventory/BuyDroneModuleScreen.h"
#include "game/screens/inventory/BuyDroneModuleSellerButton.h"
#include "game/screens/inventory/InventoryTab.h"
#include "game/screens/upgrades/DroneProgressBarWidget.h"

namespace game {

void RegisterInventoryTypes(engine::TypeRegistry& types) {
    types.Add<InventoryTab, BuyDroneModuleScreen, BuyDroneModuleSellerButton>();
}

}  // namespace game
