#pragma once

#include "game/combat/weapons/WeaponType.h"
#include "game/screens/lobby/LobbyButton.h"

namespace game {

/// The lobby's way into the inventory, from the second discovered weapon on. It is marked for new modules and skins.
class OpenInventoryButton : public LobbyButton {
public:
    void OpenInventory();

private:
    /// From the second discovered weapon that is not premium.
    bool IsOffered() const override;
    void Start() override;
    void VisibleUpdate() override;
    void OnDiscoverWeapon(WeaponType type);

    engine::Ref<engine::Object> m_unseenMarker;

    DESCRIBE(OpenInventoryButton, (VeskLib::UIBehaviour), m_unseenMarker, OpenInventory)
};

}  // namespace game
