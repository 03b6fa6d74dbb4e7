/*
 * Controls whether the lobby shows its inventory button, and opens the inventory from it. Start
 * leaves the button alone if it is already offered, and otherwise hides it and listens for a
 * weapon discovery. While visible, it updates its marker from the unseen modules and skins.
 */
#include "game/screens/inventory/OpenInventoryButton.h"

#include "framework/ui/views/UIViewManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/DroneTab.h"
#include "game/screens/inventory/InventoryTab.h"
#include "game/screens/skins/SkinTab.h"
#include "publishing/ads/AD.h"

namespace game {

using namespace Shortcuts;

bool OpenInventoryButton::IsOffered() const {
    const auto discovered =
        std::ranges::count_if(Get<WeaponManager>()->Weapons, [](const engine::Ref<WeaponBase>& weapon) {
            // Premium weapons do not count: two discovered weapons, one of them premium, make 1,
            // which is not enough.
            return !weapon->IsPremium() && SaveData().AllWeaponData.at(weapon->GetWeaponType()).Discovered;
        });
    return discovered > 1;
}

void OpenInventoryButton::Start() {
    if (IsOffered()) return;
    UIView()->Hide(true);
    Get<WeaponManager>()->OnDiscoverWeapon.Add(this, &OpenInventoryButton::OnDiscoverWeapon);
}

void OpenInventoryButton::OnDiscoverWeapon(WeaponType /*type*/) {
    UIView()->Show();
    // The handler removes itself, so later discoveries no longer reach it.
    Get<WeaponManager>()->OnDiscoverWeapon.Remove(this, &OpenInventoryButton::OnDiscoverWeapon);
}

void OpenInventoryButton::VisibleUpdate() {
    m_unseenMarker->SetActive(DroneTab::HasUnseenModule() || SkinTab::HasUnseenSkin());
}

void OpenInventoryButton::OpenInventory() {
    Relay::AD::MyOpenPlaque("game_out");
    Get<VeskLib::UIViewManager>()->ShowView(InventoryTab::kViewName);
}

}  // namespace game
