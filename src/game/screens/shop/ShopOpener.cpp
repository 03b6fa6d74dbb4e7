/*
 * Leads from button actions to the shop, at the section named by the component on the same object.
 */
#include "game/screens/shop/ShopOpener.h"

#include <algorithm>
#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "publishing/edition/GameCtrl.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

void ShopSectionComponent::OpenShop() {
    Get<IAPShopScreen>()->OpenShopAtSection(ShopSection);
}

Ref<ShopSectionComponent> ShopOpener::Section() const {
    return Owner().GetComponent<ShopSectionComponent>();
}

void ShopOpener::DiamondOpenShop() {
    // Opens only if no flag in the list is false; an empty list has none, so it opens then too.
    if (std::ranges::count(Relay::GameCtrl::Flags().CanClickTopDiamond, false) == 0) OpenShop();
}

void ShopOpener::MyOpenShop() {
    Relay::GameCtrl::RVOpenShop(Owner().GetComponent<Relay::IShopSectionOpener>());
}

}  // namespace game
