/*
 * Hands the component types of the inventory screens to the engine's type registry, all through
 * one function. The lists follow the screens: the shared frame and tabs, then the weapon side,
 * then the drone side.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Sprite.h"
#include "game/screens/inventory/BuyDroneModuleScreen.h"
#include "game/screens/inventory/BuyDroneModuleSellerButton.h"
#include "game/screens/inventory/DroneModuleGridSlotProvider.h"
#include "game/screens/inventory/DroneModuleSlot.h"
#include "game/screens/inventory/DroneModuleSlotPopup.h"
#include "game/screens/inventory/DroneModuleStatPanel.h"
#include "game/screens/inventory/DroneTab.h"
#include "game/screens/inventory/EquipDroneModuleButton.h"
#include "game/screens/inventory/EquipWeaponButton.h"
#include "game/screens/inventory/GoldGunAnimation.h"
#include "game/screens/inventory/GoldenWeaponButton.h"
#include "game/screens/inventory/InventoryScrollView.h"
#include "game/screens/inventory/InventoryTab.h"
#include "game/screens/inventory/ObjectInUI.h"
#include "game/screens/inventory/OpenInventoryButton.h"
#include "game/screens/inventory/ResponsiveGridCellSize.h"
#include "game/screens/inventory/SpawnOnInventoryTab.h"
#include "game/screens/inventory/TabButton.h"
#include "game/screens/inventory/UpgradeWeaponButton.h"
#include "game/screens/inventory/WeaponGridSlotProvider.h"
#include "game/screens/inventory/WeaponInventory.h"
#include "game/screens/inventory/WeaponInventoryStatPanel.h"
#include "game/screens/inventory/WeaponSlot.h"
#include "game/screens/inventory/WeaponSlotPopup.h"
#include "game/screens/inventory/WeaponSlotUnlockButton.h"
#include "game/screens/inventory/WeaponStatPanel.h"
#include "game/screens/inventory/WeaponUnlockInfo.h"
#include "game/screens/trials/TryGunPopupButton.h"
#include "game/screens/upgrades/DroneProgressBarWidget.h"

namespace game {

// The calls all add to the same registry, so the grouping serves the reader. A new component for
// these screens needs its header included above and its name in one of the lists.
void RegisterInventoryTypes(engine::TypeRegistry& types) {
    types.Add<InventoryTab, TabButton, SpawnOnInventoryTab, InventoryScrollView, ResponsiveGridCellSize,
              OpenInventoryButton>();
    // The abstract bases SlotPopup and WeaponPriceButton stand in no list, as no object can be
    // made of them; their concrete subclasses, such as WeaponSlotPopup and UpgradeWeaponButton,
    // do.
    types.Add<WeaponInventory, WeaponGridSlotProvider, WeaponSlot, WeaponSlotPopup, WeaponInventoryStatPanel,
              WeaponUnlockInfo, UpgradeWeaponButton, GoldenWeaponButton>();
    types.Add<WeaponStatPanel, WeaponSlotUnlockButton, EquipWeaponButton, ObjectInUI>();
    // No header above bears the name of the second type; it comes in with one of the others, so
    // check for that before removing an include.
    types.Add<GoldGunAnimation, GoldAnimationWeaponParameter>();
    types.Add<DroneTab, DroneModuleGridSlotProvider, DroneModuleSlot, DroneModuleSlotPopup, DroneModuleStatPanel,
              EquipDroneModuleButton>();
    types.Add<BuyDroneModuleScreen, BuyDroneModuleSellerButton>();
}

}  // namespace game
