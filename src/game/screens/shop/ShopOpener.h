#pragma once

#include "game/screens/shop/IAPShopScreen.h"
#include "publishing/bridge/IShopSectionOpener.h"

namespace game {

/// Names a section of the shop.
class ShopSectionComponent : public engine::Component, public Relay::IShopSectionOpener {
public:
    void OpenShop() override;

    EShopSection ShopSection = EShopSection::VIP;

    DESCRIBE(ShopSectionComponent, (), ShopSection)
};

/// Button actions that open the shop at the section which the `ShopSectionComponent` on this object names.
class ShopOpener : public engine::Component {
public:
    void OpenShop() { Section()->OpenShop(); }
    /// For the gem counter, whose shortcut a screen may forbid.
    void DiamondOpenShop();
    /// A moment from now.
    void MyOpenShop();

private:
    engine::Ref<ShopSectionComponent> Section() const;

    DESCRIBE(ShopOpener, (), OpenShop, DiamondOpenShop, MyOpenShop)
};

}  // namespace game
