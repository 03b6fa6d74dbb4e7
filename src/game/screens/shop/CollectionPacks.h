#pragma once

#include <vector>
#include "framework/ui/views/UIBehaviour.h"
#include "game/combat/skins/PlayerSkinType.h"
#include "game/combat/weapons/WeaponType.h"

namespace game {

/// Offers a set of skins. Its panel shows while one of them is locked and there is a video.
class CharacterPack : public VeskLib::UIBehaviour {
public:
    void UnlockSkins();

private:
    void OnShow() override { VisibleUpdate(); }
    void VisibleUpdate() override;

    std::vector<EPlayerSkinType> m_skinGiven;
    engine::Ref<engine::Object> m_characterPanel;

    DESCRIBE(CharacterPack, (VeskLib::UIBehaviour), m_skinGiven, m_characterPanel, UnlockSkins)
};

/// The same for a set of weapons.
class WeaponPack : public VeskLib::UIBehaviour {
public:
    void UnlockWeapons();

private:
    void OnShow() override { VisibleUpdate(); }
    void VisibleUpdate() override;

    std::vector<WeaponType> m_weaponGiven;
    engine::Ref<engine::Object> m_weaponPanel;

    DESCRIBE(WeaponPack, (VeskLib::UIBehaviour), m_weaponGiven, m_weaponPanel, UnlockWeapons)
};

}  // namespace game
