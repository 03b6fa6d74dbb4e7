#pragma once

namespace Relay {

/// A component of the game that stands for one section of the shop.
class IShopSectionOpener {
public:
    virtual ~IShopSectionOpener() = default;
    /// Shows the shop, scrolled to that section.
    virtual void OpenShop() = 0;
};

}  // namespace Relay
