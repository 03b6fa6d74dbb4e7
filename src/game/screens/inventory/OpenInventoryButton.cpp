#include "game/screens/inventory/OpenInventoryButton.h"

#include "framework/ui/views/UIViewManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/DroneTab.h"
#include "game/screens/inventory/InventoryTab.h"
#include "game/screens/skins/SkinTab.h"
#include "publishing/ads/AD.h"

namespace game {

using namespace Shortcuts;

void OpenInventoryButton::Start() {
    WeaponManager& weapons = *Get<WeaponManager>();
    const auto discovered = std::ranges::count_if(weapons.Weapons, [](const engine::Ref<WeaponBase>& weapon) {
        return !weapon->IsPremium() && SaveData().AllWeaponData.at(weapon->GetWeaponType()).Discovered;
    });
    if (discovered > 1) return;
    UIView()->Hide(true);
    weapons.OnDiscoverWeapon.Add(this, &OpenInventoryButton::OnDiscoverWeapon);
}

void OpenInventoryButton::OnDiscoverWeapon(WeaponType /*type*/) {
    UIView()->Show();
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
